/*
 * Follows single pieces through their slots: the flight in, the landing, the knock and the chain
 * of links that falls with it. While a piece flies, a copy in the level stands for it and the
 * slot's own mesh is hidden; landing swaps the two. A knock turns the flying copy into debris or,
 * for a seated piece, makes a new one. Tests about seated pieces run a second first, as the flight
 * takes 0.75 s, and tests about flying ones go straight on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KnockProbe.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/PlayerFixture.h"

namespace {

using body_test::Knock;
using body_test::Shaking;
using engine::Vec3;
using testing_support::PlayerFixture;

// Tells whether the slot draws its own mesh, which it does only while a piece is seated.
bool MeshShown(const PieceOfBodyPart& slot) {
  return slot.GetComponent<engine::SkinnedMeshRenderer>()->Enabled();
}

engine::Rigidbody& BodyOf(engine::Transform& copy) {
  return *copy.GetComponent<engine::Rigidbody>();
}

TEST(PieceTest, TheSeatingFlightArcsOverTheStraightPathAndLandsOnTheRunningSeat) {
  PlayerFixture f("seating-flight", {.startParts = 1});
  PieceOfBodyPart& slot = f.Slot(BodyPart::Head, 0);
  auto copies = f.InLevel("piece model");
  ASSERT_EQ(copies.size(), 1u);
  engine::Transform& copy = *copies[0];
  const Vec3 launch = copy.Position();
  const Vec3 seatAtLaunch = f.SeatPosition(BodyPart::Head, 0);
  // The copy starts beside the player, not at the seat.
  EXPECT_LT(glm::distance(launch, f.Player().transform().Position() + Vec3(-0.5f, 0.5f, 0)), 1e-4f);
  EXPECT_LT(glm::distance(copy.WorldScale(), Vec3(0.5f)), 1e-5f);  // the seat's scale, not the model's 2
  EXPECT_FALSE(MeshShown(slot));
  // The run starts during the flight so that the seat moves away from where it was at launch.
  f.PressStart();

  float highestAboveStraight = 0;
  float lastGap = 0;
  while (slot.GetPieceState() == PieceState::InProgress) {
    // Share of the flight that is over, counted in physics steps of 0.02 s. After 15 steps that is
    // 0.3 / 0.75 = 0.4, and straightY lies 0.4 of the way from launch to seat.
    float fraction = 0.02f * static_cast<float>(f.scene.GetClock().physicsStepCount) / 0.75f;
    float straightY = launch.y + (seatAtLaunch.y - launch.y) * fraction;
    highestAboveStraight = std::max(highestAboveStraight, copy.Position().y - straightY);
    lastGap = glm::distance(copy.Position(), f.SeatPosition(BodyPart::Head, 0));
    f.Frame();
  }
  EXPECT_GT(highestAboveStraight, 0.7f);
  // The seat moves more than 3 units during the flight, so a copy aimed at its old place could not
  // end this close.
  EXPECT_LT(lastGap, 0.6f);
  EXPECT_GT(glm::distance(f.SeatPosition(BodyPart::Head, 0), seatAtLaunch), 3);
  EXPECT_EQ(slot.GetPieceState(), PieceState::Ready);
  EXPECT_TRUE(MeshShown(slot));
  // The landed copy is gone from the level only after one more frame.
  f.Frame();
  EXPECT_EQ(f.CountInLevel("piece model"), 0);
}

TEST(PieceTest, TheFlyingCopySpinsAFullTurnAboutItsDepth) {
  PlayerFixture f("seating-spin", {.startParts = 1});
  engine::Transform& spin = *f.InLevel("piece model")[0]->GetChild(0);
  // Looks in mid-flight, since a full turn would bring the axis back to its start. A distance
  // above 0.5 means more than about 29 degrees, and z staying 0 shows that the turn is about the
  // depth axis.
  f.Seconds(0.3f);
  Vec3 axisNow = spin.LocalRotation() * engine::axis::kRight;
  EXPECT_GT(glm::distance(axisNow, engine::axis::kRight), 0.5f);
  EXPECT_NEAR(axisNow.z, 0, 1e-4f);
}

TEST(PieceTest, ASeatedPieceKnockedOffLeavesADebrisCopyThrownFromItsSlot) {
  PlayerFixture f("seated-knock", {.startParts = 2});
  f.Seconds(1);
  PieceOfBodyPart& slot = f.Slot(BodyPart::Head, 0);
  ASSERT_EQ(slot.GetPieceState(), PieceState::Ready);
  Vec3 seat = f.SeatPosition(BodyPart::Head, 0);
  Knock(f, BodyPart::Head, 0);

  EXPECT_EQ(slot.GetPieceState(), PieceState::None);
  EXPECT_FALSE(slot.Activated());
  EXPECT_FALSE(MeshShown(slot));
  EXPECT_EQ(f.StepOf(BodyPart::Head).PartsCount(), 1);
  auto debris = f.InLevel("piece model");
  ASSERT_EQ(debris.size(), 1u);
  EXPECT_LT(glm::distance(debris[0]->WorldScale(), Vec3(0.5f)), 1e-5f);
  // The knock runs two frames, so the debris may already have moved a little from the seat.
  EXPECT_LT(glm::distance(debris[0]->Position(), seat), 0.5f);
  EXPECT_GT(glm::length(BodyOf(*debris[0]).AngularVelocity()), 1);
  auto effects = f.InLevel("hit effect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_LT(glm::distance(effects[0]->Position(), seat), 1e-4f);
  EXPECT_EQ(f.SoundCount("damage"), 1);
  EXPECT_TRUE(Shaking(f));
  f.Seconds(2.6f);
  EXPECT_EQ(f.CountInLevel("piece model"), 0);
}

TEST(PieceTest, AFlyingPieceKnockedOffBecomesTheDebrisAndItsFlightEnds) {
  PlayerFixture f("flying-knock", {.startParts = 2});
  ASSERT_EQ(f.Slot(BodyPart::Head, 0).GetPieceState(), PieceState::InProgress);
  Knock(f, BodyPart::Head, 0);
  PieceOfBodyPart& slot = f.Slot(BodyPart::Head, 0);
  EXPECT_EQ(slot.GetPieceState(), PieceState::None);
  // One model is the thrown piece and the other the second head piece, still on its way in.
  EXPECT_EQ(f.CountInLevel("piece model"), 2);  // no new copy: the flying one is thrown off
  EXPECT_EQ(f.CountInLevel("hit effect"), 0);
  EXPECT_EQ(f.SoundCount("damage"), 1);
  EXPECT_TRUE(Shaking(f));
  // Time enough for the interrupted flight to have landed. The other piece does land and its copy
  // goes, which leaves only the debris.
  f.Seconds(1);
  EXPECT_EQ(slot.GetPieceState(), PieceState::None);
  EXPECT_FALSE(MeshShown(slot));
  EXPECT_EQ(f.Slot(BodyPart::Head, 1).GetPieceState(), PieceState::Ready);
  auto thrown = f.InLevel("piece model");
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_GT(glm::length(BodyOf(*thrown[0]).AngularVelocity()), 1);
  f.Seconds(1.6f);
  EXPECT_EQ(f.CountInLevel("piece model"), 0);
}

TEST(PieceTest, AContactWithTheFirstLinkKnocksTheWholeChainOff) {
  PlayerFixture f("chain-contact", {.startParts = 5});
  f.Seconds(1);
  Knock(f, BodyPart::RightHand, 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(f.Slot(BodyPart::RightHand, i).GetPieceState(), PieceState::None) << i;
  EXPECT_EQ(f.StepOf(BodyPart::RightHand).PartsCount(), 0);
  // The chain stays within the arm; the head keeps both pieces.
  EXPECT_EQ(f.StepOf(BodyPart::Head).PartsCount(), 2);
  EXPECT_EQ(f.CountInLevel("piece model"), 3);
}

TEST(PieceTest, AChainFallsInOrderEachFromItsOwnSlotAndWithForceOne) {
  PlayerFixture f("chain-order", {.startParts = 5});
  f.Seconds(1);
  std::vector<Vec3> seats;
  for (int i = 0; i < 3; ++i) seats.push_back(f.SeatPosition(BodyPart::RightHand, i));
  // Force 0 on the first link: only the links after it, thrown with force 1, move sideways.
  f.Slot(BodyPart::RightHand, 0).DestroyPiece({1, 5, 1}, seats[0], 0);
  auto debris = f.InLevel("piece model");
  ASSERT_EQ(debris.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_LT(glm::distance(debris[i]->Position(), seats[i]), 1e-4f) << i;
  // Two frames contain at least one physics step, after which the throw shows in the velocities.
  f.Frame();
  f.Frame();
  // Leaves out the vertical part, which gravity changes whatever the force.
  auto sideways = [](engine::Transform& copy) {
    Vec3 v = BodyOf(copy).Velocity();
    return std::abs(v.x) + std::abs(v.z);
  };
  EXPECT_EQ(sideways(*debris[0]), 0);
  EXPECT_GT(sideways(*debris[1]), 0);
  EXPECT_GT(sideways(*debris[2]), 0);
}

TEST(PieceTest, AForkSkipsAnEmptyBranchAndTheOtherBranchStillFalls) {
  PlayerFixture f("fork", {.startParts = 8});
  f.Seconds(1);
  // Slot 0 links to both 1 and 2, but 1 does not link to 2, so 2 stays seated here. The second
  // knock must pass the empty slot 1 and still reach 2.
  Knock(f, BodyPart::LeftHand, 1);
  ASSERT_EQ(f.Slot(BodyPart::LeftHand, 2).GetPieceState(), PieceState::Ready);
  Knock(f, BodyPart::LeftHand, 0);
  EXPECT_EQ(f.Slot(BodyPart::LeftHand, 0).GetPieceState(), PieceState::None);
  EXPECT_EQ(f.Slot(BodyPart::LeftHand, 2).GetPieceState(), PieceState::None);
  EXPECT_EQ(f.StepOf(BodyPart::LeftHand).PartsCount(), 0);
}

TEST(PieceTest, AnEmptySlotHitTakesNoneOfItsLinksAlong) {
  PlayerFixture f("empty-slot", {.startParts = 1});
  f.Seconds(1);
  // The empty slot still has a collider, so the probe does touch it. The hit must end there,
  // without feedback or debris.
  Knock(f, BodyPart::Head, 1);  // empty; it links to the seated head piece 0
  EXPECT_FALSE(f.Slot(BodyPart::Head, 1).Activated());
  EXPECT_EQ(f.Slot(BodyPart::Head, 0).GetPieceState(), PieceState::Ready);
  EXPECT_EQ(f.StepOf(BodyPart::Head).PartsCount(), 1);
  EXPECT_EQ(f.SoundCount("damage"), 0);
  EXPECT_EQ(f.CountInLevel("piece model"), 0);
}

}  // namespace
