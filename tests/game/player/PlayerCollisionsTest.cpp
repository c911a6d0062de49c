/*
 * Checks how a body shape shifts the player's capsule collider. The collisions component is told a
 * shape directly and the capsule is read back. Only the depth of the centre may change, and a
 * value that names no shape must change nothing.
 */
#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;

struct CentreCase {
  BodyState state;
  float z;  // the fixture's centre for the shape
};

class CentreTable : public testing::TestWithParam<CentreCase> {};

TEST_P(CentreTable, EachShapeMovesOnlyTheCentresDepth) {
  PlayerFixture f("collider");
  auto& collisions = *f.Player().GetComponent<PlayerCollisions>();
  // No row expects a depth of 0.7, and x and y are not zero, so a call that did nothing or reset
  // the other axes would show.
  f.Capsule().SetCentre({0.1f, 1, 0.7f});
  collisions.UpdateStateCollider(GetParam().state);
  EXPECT_EQ(f.Capsule().Centre(), Vec3(0.1f, 1, GetParam().z));
  // The same shape again gives the same depth, as it is set and not added: OneHand stays at 0.1
  // instead of reaching 0.2.
  collisions.UpdateStateCollider(GetParam().state);
  EXPECT_EQ(f.Capsule().Centre(), Vec3(0.1f, 1, GetParam().z));
  EXPECT_FLOAT_EQ(f.Capsule().Radius(), 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CentreTable,
                         testing::Values(CentreCase{BodyState::OnlyHead, 0},
                                         CentreCase{BodyState::OneHand, 0.1f},
                                         CentreCase{BodyState::TwoHands, 0.2f},
                                         CentreCase{BodyState::OneLeg, 0.3f},
                                         CentreCase{BodyState::TwoLegs, 0.4f}),
                         [](const auto& c) { return testing_support::EnumName(c.param.state); });

TEST(PlayerCollisionsTest, AShapeOutsideTheFiveLeavesTheCentre) {
  PlayerFixture f("collider-bad-state");
  f.Capsule().SetCentre({0, 1, 0.7f});
  f.Player().GetComponent<PlayerCollisions>()->UpdateStateCollider(static_cast<BodyState>(9));
  EXPECT_EQ(f.Capsule().Centre(), Vec3(0, 1, 0.7f));
}

}  // namespace
