/*
 * Puts small obstacle triggers onto chosen colliders of the player's body and counts the pieces
 * that come off. Seat positions are read from the fixture after the start pieces have settled, and
 * the obstacle is then created there, or ahead of the runner. A lost piece shows in three places:
 * fewer active pieces, one more piece model in the level and one hit effect. Losing the last one
 * while playing ends the level.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TrackObjects.h"
#include "game/track/Obstacle.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;
using track_fixture::ActivePieceCount;
using track_fixture::AddTrigger;

// Start parts 3: both head slots and right hand 0 are seated; right hand 1 (chained to 0) is empty.
struct HitCase {
  const char* what;
  // A function and not a position, because the place depends on a fixture that exists only inside
  // the test, with its pieces already seated.
  std::function<Vec3(PlayerFixture&)> where;
  int piecesLost;
};

class ObstacleHits : public testing::TestWithParam<HitCase> {};

TEST_P(ObstacleHits, KnocksOffOnlyASeatedPiece) {
  PlayerFixture f("obstacle", {.startParts = 3});
  f.Seconds(1);  // the start pieces are seated
  // These two states are what the "seated piece" and "empty slot" cases rest on.
  ASSERT_EQ(f.Slot(BodyPart::RightHand, 0).GetPieceState(), PieceState::Ready);
  ASSERT_EQ(f.Slot(BodyPart::RightHand, 1).GetPieceState(), PieceState::None);
  // Counted beforehand so that only models added by the hit matter.
  const int debrisBefore = f.CountInLevel("piece model");

  // A small obstacle that overlaps only the collider under test.
  AddTrigger<Obstacle>(f, "obstacle", GetParam().where(f), Vec3(0.02f));
  f.Frames(3);
  EXPECT_EQ(ActivePieceCount(f), 3 - GetParam().piecesLost);
  EXPECT_EQ(f.CountInLevel("piece model"), debrisBefore + GetParam().piecesLost);
  EXPECT_EQ(f.CountInLevel("hit effect"), GetParam().piecesLost);
  // The level was never started and pieces remain, so the hit must not change the state.
  EXPECT_EQ(UIManager::Default()->CurState(), UIManager::State::Start);
}

INSTANTIATE_TEST_SUITE_P(
    Colliders, ObstacleHits,
    testing::Values(
        HitCase{"seated piece", [](PlayerFixture& f) { return f.SeatPosition(BodyPart::RightHand, 0); }, 1},
        HitCase{"empty slot", [](PlayerFixture& f) { return f.SeatPosition(BodyPart::RightHand, 1); }, 0},
        HitCase{"body collider",
                [](PlayerFixture& f) { return f.Player().transform().TransformPoint(f.Capsule().Centre()); },
                0}),
    [](const auto& test) {
      // Test names may hold only letters, digits and underscores, so "seated piece" becomes
      // "seated_piece".
      std::string name = test.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(ObstacleTest, EveryEntryHitsAgainButAPieceComesOffOnce) {
  PlayerFixture f("obstacle-again", {.startParts = 3});
  f.Seconds(1);
  const Vec3 seat = f.SeatPosition(BodyPart::Head, 0);  // no piece hangs on it
  Obstacle& obstacle = AddTrigger<Obstacle>(f, "obstacle", seat, Vec3(0.02f));
  f.Frames(3);
  ASSERT_EQ(ActivePieceCount(f), 2);
  // Each pass lifts the obstacle clear of the body and puts it back, which makes a new entry into
  // a slot that is by now empty.
  for (int pass = 0; pass < 2; ++pass) {
    obstacle.transform().SetPosition(seat + Vec3(0, 5, 0));
    f.Frames(3);
    obstacle.transform().SetPosition(seat);
    f.Frames(3);
  }
  EXPECT_EQ(ActivePieceCount(f), 2);
  EXPECT_EQ(f.CountInLevel("piece model"), 1);
}

TEST(ObstacleTest, KnockingOffTheLastPieceLosesTheLevel) {
  PlayerFixture f("obstacle-last", {.startParts = 1});
  f.PressStart();
  f.Seconds(1);
  // The runner is moving, so the obstacle goes 3 units ahead of the seat's present place. It is
  // wide but only 0.2 high, to meet the body at head height.
  const Vec3 seat = f.SeatPosition(BodyPart::Head, 0);
  AddTrigger<Obstacle>(f, "obstacle", seat + Vec3(0, 0, 3), Vec3(3, 0.2f, 0.5f));
  f.Seconds(1);
  EXPECT_EQ(ActivePieceCount(f), 0);
  EXPECT_EQ(UIManager::Default()->CurState(), UIManager::State::Lose);
  EXPECT_FALSE(LevelManager::Default()->Playing());
}

TEST(ObstacleTest, HoldsStillOnItsOwnBody) {
  PlayerFixture f("obstacle-body");
  Obstacle& obstacle = AddTrigger<Obstacle>(f, "obstacle", {0, 3, 40}, Vec3(1));
  f.Seconds(1);
  // AddTrigger adds only a box and the component, so a body found here came with the obstacle.
  const auto* body = obstacle.GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsKinematic());
  // After a second the position is still exactly the one given, so gravity has not acted on it.
  EXPECT_EQ(obstacle.transform().Position(), Vec3(0, 3, 40));
}

}  // namespace
