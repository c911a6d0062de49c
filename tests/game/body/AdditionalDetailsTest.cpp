/*
 * Follows the details that decorate a complete body, from the pickup that launches one to its loss
 * or its pop at the finish. The tests start with all 15 pieces, let them land, and collect items
 * through the head; each such item then gives a stage its detail instead of a piece. A detail goes
 * from InProgress, with a flying copy in the level, to Ready, with its own mesh shown, and back to
 * None when its stage loses a piece.
 */
#include <gtest/gtest.h>

#include "KnockProbe.h"
#include "support/PlayerFixture.h"

namespace {

using body_test::Knock;
using engine::Vec3;
using testing_support::PlayerFixture;

// Collects an item of one piece through the head's second slot.
void Collect(PlayerFixture& f) {
  // The head's second slot must hold a piece, since an empty slot collects nothing. Two frames
  // last 0.033 s and a physics step 0.02 s, so the contact is noticed within them.
  f.PlaceItem(f.SeatPosition(BodyPart::Head, 1), 1);
  f.Frames(2);
}

AdditionalDetails* Current(PlayerFixture& f, BodyPart part) {
  return f.StepOf(part).CurrentAdditionalDetails();
}

bool Shown(const AdditionalDetails& detail) {
  return detail.GetComponent<engine::MeshRenderer>()->Enabled();
}

TEST(AdditionalDetailsTest, ACompleteBodyIsDecoratedStageByStageInItsFillOrder) {
  PlayerFixture f("decorations", {.startParts = 15});
  f.Seconds(1);
  Collect(f);
  AdditionalDetails* head = Current(f, BodyPart::Head);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->DetailState(), PieceState::InProgress);
  EXPECT_FALSE(Shown(*head));
  // The only model in the level is the flying copy; the detail's own mesh stays hidden until it
  // lands.
  EXPECT_EQ(f.CountInLevel("detail model"), 1);
  f.Seconds(1.1f);
  EXPECT_EQ(head->DetailState(), PieceState::Ready);
  EXPECT_TRUE(Shown(*head));
  EXPECT_EQ(f.CountInLevel("detail model"), 0);

  Collect(f);
  ASSERT_NE(Current(f, BodyPart::Body), nullptr);
  EXPECT_EQ(&Current(f, BodyPart::Body)->gameObject(), &f.Detail(BodyPart::Body, 0).gameObject());
  Collect(f);  // every stage that offers details has one
  EXPECT_EQ(f.CountInLevel("detail model"), 1);
  EXPECT_EQ(MoneyManager::GetMoney(), 3);
  EXPECT_EQ(f.Body().GetCollectText()->Count(), 3);
  // Details are not pieces: after three pickups the body still lists 15.
  EXPECT_EQ(f.Body().ActivePieces().size(), 15u);
}

TEST(AdditionalDetailsTest, AnyLossOfADecoratedStageKnocksItsDetailOff) {
  PlayerFixture f("decoration-loss", {.startParts = 15});
  f.Seconds(1);
  Collect(f);
  Collect(f);
  f.Seconds(1.1f);
  // Taken before the knock, because Current gives null for the head afterwards.
  AdditionalDetails& head = *Current(f, BodyPart::Head);
  // Slot 0 falls alone and leaves slot 1, through which Collect works below. Knocking slot 1 would
  // take both.
  Knock(f, BodyPart::Head, 0);
  EXPECT_EQ(Current(f, BodyPart::Head), nullptr);
  EXPECT_EQ(head.DetailState(), PieceState::None);
  EXPECT_FALSE(Shown(head));
  auto debris = f.InLevel("detail model");
  ASSERT_EQ(debris.size(), 1u);
  EXPECT_LT(glm::distance(debris[0]->Position(), head.transform().Position()), 0.5f);
  EXPECT_EQ(Current(f, BodyPart::Body)->DetailState(), PieceState::Ready);

  Collect(f);  // the body is not complete: the item gives a piece
  EXPECT_EQ(Current(f, BodyPart::Head), nullptr);
  EXPECT_TRUE(f.Body().PlayerReady());
  Collect(f);  // complete again: the head is decorated anew
  EXPECT_NE(Current(f, BodyPart::Head), nullptr);
}

TEST(AdditionalDetailsTest, ADetailStillFlyingInIsThrownOffAndItsFlightEnds) {
  PlayerFixture f("decoration-flying", {.startParts = 15});
  f.Seconds(1);
  Collect(f);
  AdditionalDetails& head = *Current(f, BodyPart::Head);
  ASSERT_EQ(head.DetailState(), PieceState::InProgress);
  Knock(f, BodyPart::Head, 1);
  EXPECT_EQ(head.DetailState(), PieceState::None);
  EXPECT_EQ(f.CountInLevel("detail model"), 1);  // the flying copy itself, thrown off
  // Longer than the 1.1 s in which a detail lands, so a flight that had not ended would have made
  // it Ready by now.
  f.Seconds(1.2f);
  EXPECT_EQ(head.DetailState(), PieceState::None);
  EXPECT_FALSE(Shown(head));
  f.Seconds(1.5f);
  EXPECT_EQ(f.CountInLevel("detail model"), 0);
}

TEST(AdditionalDetailsTest, AtTheFinishEveryDetailPopsAfterItsOwnShortDelay) {
  PlayerFixture f("decoration-pop", {.startParts = 15});
  f.Seconds(1);
  Collect(f);
  Collect(f);
  f.Seconds(1.1f);
  // These references turn false once their objects are destroyed, which is how the loop notices
  // each pop.
  engine::Ref<engine::GameObject> head = &Current(f, BodyPart::Head)->gameObject();
  engine::Ref<engine::GameObject> body = &Current(f, BodyPart::Body)->gameObject();
  std::vector<Vec3> column;
  for (int i = 0; i < 15; ++i) column.push_back(Vec3(0, static_cast<float>(i), 40));
  double start = f.scene.GetClock().time;
  f.Body().OnFinish(column, {}, nullptr);
  // A detail that never pops leaves its -1 here and fails the lower bound of 0.35 s. The upper
  // bound is 0.6 s plus two frames, about 0.633 s.
  double headGone = -1, bodyGone = -1;
  while (f.scene.GetClock().time - start < 1.0) {
    f.Frame();
    double now = f.scene.GetClock().time - start;
    if (!head && headGone < 0) headGone = now;
    if (!body && bodyGone < 0) bodyGone = now;
  }
  for (double gone : {headGone, bodyGone}) {
    EXPECT_GE(gone, 0.25 + 0.1);
    EXPECT_LE(gone, 0.5 + 0.1 + 2.0 / 60);
  }
  EXPECT_EQ(f.CountInLevel("pop effect"), 2);
  EXPECT_EQ(Current(f, BodyPart::Head), nullptr);
}

}  // namespace
