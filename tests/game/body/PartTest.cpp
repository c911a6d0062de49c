/*
 * Checks what happens when the body touches an item: money, new pieces, sound, effect and the
 * count shown beside the head. Items are placed on a slot's seat and a few frames are run so that
 * physics reports the contact. Most tests first wait a second for the start pieces to land; one
 * leaves this out to collect with a piece in flight.
 */
#include <gtest/gtest.h>

#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;

// Null while no count is being shown.
CollectText* TextOf(PlayerFixture& f) {
  return f.Body().GetCollectText();
}

TEST(PartTest, OnlyABodyPieceCollectsAndTheItemPaysGrowsShowsAndShrinksAway) {
  PlayerFixture f("collect", {.startParts = 2});
  f.Seconds(1);
  Part& item = f.PlaceItem(f.SeatPosition(BodyPart::RightHand, 0), 3);  // an empty slot's collider
  // The item destroys itself in the end, so its removal is checked through this reference and not
  // through item.
  engine::Ref<engine::GameObject> object = &item.gameObject();
  f.Frames(3);
  EXPECT_FALSE(item.Activated());
  EXPECT_EQ(MoneyManager::GetMoney(), 0);

  Vec3 at = f.SeatPosition(BodyPart::Head, 0);
  item.transform().SetPosition(at);
  f.Frames(2);
  EXPECT_TRUE(item.Activated());
  EXPECT_EQ(MoneyManager::GetMoney(), 3);
  // The head is full, so the three pieces go to the right arm's three slots.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.Slot(BodyPart::RightHand, i).Activated()) << i;
  EXPECT_EQ(f.SoundCount("collect"), 1);
  auto effects = f.InLevel("collect effect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_LT(glm::distance(effects[0]->Position(), at), 1e-4f);
  ASSERT_NE(TextOf(f), nullptr);
  EXPECT_EQ(TextOf(f)->Count(), 3);
  EXPECT_EQ(TextOf(f)->transform().Parent(), &f.Player().transform());
  engine::Transform& head = *f.Player().Head();
  // Half a unit above the head, half a unit to the player's right and one unit back along the
  // head's forward axis.
  Vec3 textAt = head.Position() + Vec3(0, 0.5f, 0) + f.Player().transform().Right() * 0.5f - head.Forward();
  EXPECT_LT(glm::distance(TextOf(f)->transform().Position(), textAt), 1e-4f);

  item.transform().SetPosition(f.SeatPosition(BodyPart::Head, 1));  // a second contact while it shrinks
  f.Frames(2);
  EXPECT_EQ(MoneyManager::GetMoney(), 3);
  EXPECT_LT(item.transform().LocalScale().x, 1);
  f.Seconds(0.3f);
  EXPECT_FALSE(object);
}

TEST(PartTest, APieceStillFlyingInCollectsThroughItsSeat) {
  PlayerFixture f("collect-flying", {.startParts = 1});
  ASSERT_EQ(f.Slot(BodyPart::Head, 0).GetPieceState(), PieceState::InProgress);
  Part& item = f.PlaceItem(f.SeatPosition(BodyPart::Head, 0), 1);
  f.Frames(2);
  EXPECT_TRUE(item.Activated());
  EXPECT_TRUE(f.Slot(BodyPart::Head, 1).Activated());
}

TEST(PartTest, QuickPickupsShareOneCountAndALaterOneStartsANewCount) {
  PlayerFixture f("collect-text", {.startParts = 2});
  f.Seconds(1);
  f.PlaceItem(f.SeatPosition(BodyPart::Head, 0), 1);
  f.Frames(2);
  CollectText* first = TextOf(f);
  ASSERT_NE(first, nullptr);
  f.Seconds(0.5f);
  f.PlaceItem(f.SeatPosition(BodyPart::Head, 1), 2);
  f.Frames(2);
  // Half a second later the first text is still there and takes the new items: 1 + 2 = 3.
  EXPECT_EQ(TextOf(f), first);
  EXPECT_EQ(first->Count(), 3);
  f.Seconds(1.5f);
  EXPECT_EQ(TextOf(f), nullptr);
  f.PlaceItem(f.SeatPosition(BodyPart::Head, 0), 1);
  f.Frames(2);
  ASSERT_NE(TextOf(f), nullptr);
  EXPECT_EQ(TextOf(f)->Count(), 1);
  EXPECT_EQ(MoneyManager::GetMoney(), 4);
}

TEST(PartTest, ACountBeyondTheFreeSlotsStillPaysAndShowsInFull) {
  PlayerFixture f("collect-overflow", {.startParts = 13});
  f.Seconds(1);
  // Thirteen pieces leave two free slots, so three of the five items find no place but are still
  // paid and counted.
  f.PlaceItem(f.SeatPosition(BodyPart::Head, 0), 5);
  f.Frames(2);
  EXPECT_TRUE(f.Body().PlayerReady());
  EXPECT_EQ(f.Body().ActivePieces().size(), 15u);
  EXPECT_EQ(MoneyManager::GetMoney(), 5);
  EXPECT_EQ(TextOf(f)->Count(), 5);
}

}  // namespace
