/*
 * Checks what the player hears and sees when pieces are lost, and when a loss ends the run. Sound,
 * shake and hit effect come together for a seated piece, and while that effect is still in the
 * level further hits stay silent. Tests that need a second audible hit must therefore wait for the
 * effect to end or use a loss that leaves none.
 */
#include <gtest/gtest.h>

#include "KnockProbe.h"
#include "support/PlayerFixture.h"

namespace {

using body_test::Knock;
using body_test::Shaking;
using engine::Vec3;
using testing_support::PlayerFixture;

// Runs frames until the last hit effect has removed itself.
void WaitForHitEffectToEnd(PlayerFixture& f) {
  // The limit of 600 frames keeps a stuck effect from hanging the test. A failed ASSERT here
  // leaves only this function; the calling test goes on.
  for (int i = 0; i < 600 && f.CountInLevel("hit effect") > 0; ++i) f.Frame();
  ASSERT_EQ(f.CountInLevel("hit effect"), 0);
}

TEST(LosingPartsTest, HitFeedbackWaitsUntilTheLastHitEffectHasGone) {
  PlayerFixture f("hit-feedback", {.startParts = 8});
  f.Seconds(1);
  Vec3 seat = f.SeatPosition(BodyPart::RightHand, 2);
  Knock(f, BodyPart::RightHand, 2);
  EXPECT_EQ(f.SoundCount("damage"), 1);
  EXPECT_TRUE(Shaking(f));
  auto effects = f.InLevel("hit effect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_LT(glm::distance(effects[0]->Position(), seat), 1e-4f);
  // Without its slot 2 the right arm is no longer whole, so the left arm alone gives the shape.
  EXPECT_EQ(f.Body().CurrentBodyState(), BodyState::OneHand);
  EXPECT_EQ(f.ClipPlaying(), "leftHand");
  EXPECT_FLOAT_EQ(f.Capsule().Centre().z, 0.1f);

  f.Seconds(0.4f);  // the shake is over, the effect still plays
  ASSERT_FALSE(Shaking(f));
  ASSERT_EQ(f.CountInLevel("hit effect"), 1);
  Knock(f, BodyPart::LeftHand, 2);
  EXPECT_EQ(f.SoundCount("damage"), 1);
  EXPECT_FALSE(Shaking(f));
  EXPECT_EQ(f.CountInLevel("hit effect"), 1);
  // Only the feedback is held back: the shape, clip and collider still follow the silent loss.
  EXPECT_EQ(f.Body().CurrentBodyState(), BodyState::OnlyHead);
  EXPECT_EQ(f.ClipPlaying(), "head");
  EXPECT_FLOAT_EQ(f.Capsule().Centre().z, 0);

  WaitForHitEffectToEnd(f);
  Knock(f, BodyPart::Head, 0);
  EXPECT_EQ(f.SoundCount("damage"), 2);
  EXPECT_TRUE(Shaking(f));
  EXPECT_EQ(f.CountInLevel("hit effect"), 1);
}

TEST(LosingPartsTest, AFlyingLossShakesAndSoundsButLeavesNoEffectToSilenceTheNext) {
  PlayerFixture f("flying-loss", {.startParts = 2});
  f.Seconds(1);
  f.Body().AddPart(f.Player().transform().Position());
  ASSERT_EQ(f.Slot(BodyPart::RightHand, 0).GetPieceState(), PieceState::InProgress);
  Knock(f, BodyPart::RightHand, 0);
  EXPECT_EQ(f.SoundCount("damage"), 1);
  EXPECT_TRUE(Shaking(f));
  EXPECT_EQ(f.CountInLevel("hit effect"), 0);
  // This hit comes right after the first and is still heard, because the flying loss left no
  // effect in the level.
  Knock(f, BodyPart::Head, 0);
  EXPECT_EQ(f.SoundCount("damage"), 2);
  EXPECT_EQ(f.CountInLevel("hit effect"), 1);
}

TEST(LosingPartsTest, LosingTheLastPieceLosesTheRunWithoutHitFeedback) {
  PlayerFixture f("last-piece", {.startParts = 1});
  f.PressStart();
  f.Seconds(1);
  // Marks the animation: a fatal loss must not refresh the shape, so "fly" is still running at the
  // end.
  f.Animation().Fly(1, 0);
  Knock(f, BodyPart::Head, 0);
  EXPECT_EQ(UIManager::Default()->CurState(), UIManager::State::Lose);
  EXPECT_FALSE(LevelManager::Default()->Playing());
  EXPECT_EQ(f.SoundCount("lose"), 1);
  EXPECT_EQ(f.SoundCount("damage"), 0);
  EXPECT_FALSE(Shaking(f));
  EXPECT_EQ(f.CountInLevel("hit effect"), 0);
  auto death = f.InLevel("death effect");
  ASSERT_EQ(death.size(), 1u);
  EXPECT_LT(glm::distance(death[0]->Position(), f.Player().transform().Position() + Vec3(0, 1, 0)), 0.2f);
  EXPECT_EQ(f.ClipPlaying(), "fly");
}

TEST(LosingPartsTest, TheRunEndsOnTheLossThatEmptiesTheBodyInTheMiddleOfAChain) {
  PlayerFixture f("death-in-chain", {.startParts = 4});
  f.PressStart();
  f.Seconds(1);
  Knock(f, BodyPart::Head, 1);  // takes the other head piece along; the arm holds on
  ASSERT_EQ(f.StepOf(BodyPart::Head).PartsCount(), 0);
  ASSERT_EQ(UIManager::Default()->CurState(), UIManager::State::Play);
  WaitForHitEffectToEnd(f);
  // Slot 0 falls first with slot 1 still held, so it gives normal feedback, the second "damage".
  // Slot 1 then empties the body and ends the run, and "lose" sounds just once.
  Knock(f, BodyPart::RightHand, 0);  // 0 and 1 hold pieces, 2 is empty
  EXPECT_TRUE(f.Body().PlayerDead());
  EXPECT_EQ(UIManager::Default()->CurState(), UIManager::State::Lose);
  EXPECT_EQ(f.SoundCount("lose"), 1);
  EXPECT_EQ(f.SoundCount("damage"), 2);  // the first hit of each burst; none for the fatal loss
  EXPECT_EQ(f.CountInLevel("death effect"), 1);
  EXPECT_EQ(f.Slot(BodyPart::RightHand, 2).GetPieceState(), PieceState::None);
}

}  // namespace
