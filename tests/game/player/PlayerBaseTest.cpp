/*
 * Builds a small level for each test and checks the player as a whole: where it stands before the
 * run, how it finds the follower, what a loss stops and what a restart replaces. The fixture gives
 * access to the level's objects, while the UI state, the running level and the current player are
 * read from global instances. A restart swaps the player behind its global instance, so a pointer
 * taken earlier must not be used as the current one.
 */
#include <gtest/gtest.h>

#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;

TEST(PlayerBaseTest, ABuiltLevelStandsOnTheSplineWithItsStartPiecesAndCameraZeroLive) {
  PlayerFixture f("player-start", {.startParts = 3});
  EXPECT_EQ(f.Player().transform().Position(), f.Follower().transform().Position());
  EXPECT_LT(glm::distance(f.Follower().transform().Position(), Vec3(0, 0, 5)), 1e-4f);
  // The first two pieces fill the head and the third goes to the right hand, so 3 start pieces
  // give 2 and 1.
  EXPECT_EQ(f.StepOf(BodyPart::Head).PartsCount(), 2);
  EXPECT_EQ(f.StepOf(BodyPart::RightHand).PartsCount(), 1);
  EXPECT_TRUE(f.TrackCamera().gameObject().ActiveSelf());
  auto tracked = f.InLevel("tracked object");
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(f.TrackCamera().Follow(), tracked[0]);
  EXPECT_EQ(f.TrackCamera().LookAt(), tracked[0]);
  EXPECT_EQ(tracked[0]->GetComponent<CameraTrackedObject>()->Target(), &f.Player().transform());

  // No start has been pressed, so a whole second must leave the player at z = 5.
  f.Seconds(1);
  EXPECT_LT(glm::distance(f.Player().transform().Position(), Vec3(0, 0, 5)), 1e-4f);
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 0);
  EXPECT_FALSE(LevelManager::Default()->Playing());
}

TEST(PlayerBaseTest, APlayerWokenBeforeTheFollowerStillFindsIt) {
  PlayerFixture f("player-first", {.startDistance = 8, .playerBeforeFollower = true});
  EXPECT_LT(glm::distance(f.Player().transform().Position(), Vec3(0, 0, 8)), 1e-4f);
  f.PressStart();
  f.Seconds(0.5f);
  EXPECT_GT(f.Player().transform().Position().z, 9);
  EXPECT_TRUE(f.log.Texts().empty());
}

TEST(PlayerBaseTest, LosingEndsTheRunAndEveryCallPlaysTheLoseSound) {
  PlayerFixture f("player-lose", {.startParts = 1});
  f.PressStart();
  f.Seconds(0.5f);
  // Guards the check below: a speed of 0 after the loss means nothing unless the follower was
  // moving before it.
  ASSERT_GT(f.Follower().FollowSpeed(), 0);
  f.Player().OnLose();
  EXPECT_EQ(UIManager::Default()->CurState(), UIManager::State::Lose);
  EXPECT_FALSE(LevelManager::Default()->Playing());
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 0);
  EXPECT_EQ(f.SoundCount("lose"), 1);

  // A repeated call keeps the Lose state but is not ignored, so the sound count goes from 1 to 2.
  f.Player().OnLose();
  EXPECT_EQ(UIManager::Default()->CurState(), UIManager::State::Lose);
  EXPECT_EQ(f.SoundCount("lose"), 2);
}

TEST(PlayerBaseTest, ARebuiltLevelHasANewPlayer) {
  PlayerFixture f("player-rebuild", {.startParts = 2});
  PlayerBase* first = PlayerBase::Default();
  LevelManager::Default()->RestartLevel();
  f.Frame();
  PlayerBase* second = PlayerBase::Default();
  ASSERT_NE(second, nullptr);
  // The old pointer serves only as an address to compare and is not dereferenced after the
  // restart.
  EXPECT_NE(second, first);
  EXPECT_EQ(f.StepOf(BodyPart::Head).PartsCount(), 2);
  EXPECT_EQ(f.InLevel("tracked object").size(), 1u);
}

}  // namespace
