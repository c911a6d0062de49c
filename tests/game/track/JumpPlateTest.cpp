#include <gtest/gtest.h>

#include <algorithm>

#include "TrackObjects.h"
#include "game/track/Breakage.h"
#include "game/track/JumpPlate.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;
using track_fixture::AddTrigger;

// A plate across the track at z 10 (its trigger reaches up to the runner) and its landing marker.
JumpPlate& AddPlate(PlayerFixture& f, Vec3 landing) {
  engine::GameObject* marker = f.scene.CreateObject("landing", &f.LevelRoot());
  marker->transform().SetPosition(landing);
  f.names.Add("landing", &marker->transform());
  JumpPlate& plate = AddTrigger<JumpPlate>(f, "plate", {0, 0, 10}, {6, 2, 0.5f});
  plate.GetComponent<engine::BoxCollider>()->SetCentre({0, 1, 0});
  testing_support::SetFields(plate, {{"_finishPoint", "@landing"}, {"_in", "OutQuad"}, {"_out", "InQuad"}},
                             &f.names);
  return plate;
}

// Runs until the take-off (the follow speed doubles); false if it never comes.
bool RunToTakeOff(PlayerFixture& f) {
  for (int i = 0; i < 300; ++i) {
    f.Frame();
    if (f.Follower().FollowSpeed() > f.settings_.moveSpeed) return true;
  }
  return false;
}

struct JumpCase {
  const char* what;
  float landingY;
  float apex;
  float seconds;  // the whole jump
};

class Jumps : public testing::TestWithParam<JumpCase> {};

// MoveSpeed 10 and a marker twenty units past the plate: half a second up, half a second down.
TEST_P(Jumps, RiseToTheApexAndFallToTheMarkerAtDoubleSpeed) {
  PlayerFixture f("jump", {.startParts = 2, .moveSpeed = 10});
  AddPlate(f, {0, GetParam().landingY, 30});
  f.PressStart();
  ASSERT_TRUE(RunToTakeOff(f));
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 20);
  EXPECT_FALSE(f.Movement().MoveY());
  EXPECT_EQ(f.ClipPlaying(), "flip");
  EXPECT_NEAR(f.Animator().Current()->Speed(), 1 / (GetParam().seconds * 1.5f), 1e-4f);
  EXPECT_EQ(f.SoundCount("jump"), 1);
  EXPECT_EQ(f.SoundCount("jumpScream"), 1);

  std::vector<float> heights;  // after each frame from the take-off on
  std::vector<float> speeds;
  const int inAir = static_cast<int>(GetParam().seconds * 60) - 4;
  const int frames = inAir + 10;
  for (int i = 0; i < frames; ++i) {
    f.Frame();
    heights.push_back(f.Player().transform().Position().y);
    speeds.push_back(f.Follower().FollowSpeed());
  }
  const auto apex = std::max_element(heights.begin(), heights.end());
  EXPECT_NEAR(*apex, GetParam().apex, 1e-3f);
  EXPECT_NEAR(static_cast<float>(apex - heights.begin() + 1) / 60, GetParam().seconds / 2, 1.5f / 60);
  EXPECT_FLOAT_EQ(speeds[inAir], 20);
  EXPECT_NEAR(*std::min_element(apex, heights.end()), GetParam().landingY, 1e-3f);
  EXPECT_FLOAT_EQ(speeds.back(), 10);
  EXPECT_TRUE(f.Movement().MoveY());
}

INSTANTIATE_TEST_SUITE_P(Markers, Jumps,
                         testing::Values(JumpCase{"level", 0, 5, 1},
                                         // Two units lower: the apex drops by two (plus a little length).
                                         JumpCase{"lower", -2, -2 + 0.25f * 20.0998f, 20.0998f / 20}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST(JumpPlateTest, LandingBringsBackTheRunningClipOfTheBodyShape) {
  PlayerFixture f("jump-clip", {.startParts = 8, .moveSpeed = 10});  // head and both hands: TwoHands
  AddPlate(f, {0, 0, 30});
  f.Seconds(1);
  ASSERT_EQ(f.Body().CurrentBodyState(), BodyState::TwoHands);
  f.Animation().Fly(1, 0);
  f.PressStart();
  ASSERT_TRUE(RunToTakeOff(f));
  f.Seconds(1.1f);
  EXPECT_EQ(f.ClipPlaying(), "twoHands");
}

TEST(JumpPlateTest, AColliderWithoutThePlayerRootDoesNotJump) {
  PlayerFixture f("jump-other", {.moveSpeed = 10});
  AddPlate(f, {0, 0, 30});
  engine::GameObject* loose = track_fixture::AddLooseBox(f.scene, &f.LevelRoot(), {0, 1, 8});
  track_fixture::Sweep(*loose, {0, 1, 8}, {0, 1, 12}, 20, [&] { f.Frame(); });
  EXPECT_EQ(f.SoundCount("jump"), 0);
  EXPECT_TRUE(f.Movement().MoveY());
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 0);
}

struct EndInTheAirCase {
  const char* what;
  int framesAfterTakeOff;  // the jump takes 60 frames, the apex after 30
  bool intoAGap;           // else the last piece is lost by a hit
};

class RunEndsInTheAir : public testing::TestWithParam<EndInTheAirCase> {};

// No landing follows a run that ended in the air: the follower stays stopped, the height stays with the fall
// (or where the run ended) and the running clip does not come back.
TEST_P(RunEndsInTheAir, NoLandingFollows) {
  const EndInTheAirCase& c = GetParam();
  PlayerFixture f("jump-lost", {.startParts = 2, .moveSpeed = 10});
  AddPlate(f, {0, 0, 30});
  f.PressStart();
  ASSERT_TRUE(RunToTakeOff(f));
  f.Frames(c.framesAfterTakeOff);
  if (c.intoAGap)
    AddTrigger<Breakage>(f, "gap", f.Player().transform().Position(), Vec3(3));
  else
    f.Player().OnLose();
  f.Frames(2);
  ASSERT_EQ(UIManager::Default()->CurState(), UIManager::State::Lose);
  const float heightAtLoss = f.Player().transform().Position().y;
  std::vector<float> heights;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    f.Frame();
    heights.push_back(f.Player().transform().Position().y);
  }
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 0);
  EXPECT_FALSE(f.Movement().MoveY());
  EXPECT_EQ(f.ClipPlaying(), c.intoAGap ? "fall" : "flip");
  if (c.intoAGap) {
    EXPECT_TRUE(std::is_sorted(heights.rbegin(), heights.rend())) << "the fall only goes down";
    EXPECT_FLOAT_EQ(heights.back(), -11);
  } else {
    EXPECT_EQ(*std::min_element(heights.begin(), heights.end()), heightAtLoss);
    EXPECT_EQ(*std::max_element(heights.begin(), heights.end()), heightAtLoss);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, RunEndsInTheAir,
                         testing::Values(EndInTheAirCase{"LostRising", 10, false},
                                         EndInTheAirCase{"LostFalling", 40, false},
                                         EndInTheAirCase{"GapRising", 10, true},
                                         EndInTheAirCase{"GapFalling", 40, true}),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
