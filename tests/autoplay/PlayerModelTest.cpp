// The model of a person between the driver's target and the finger, fed a target frame by frame while a
// steering value follows its answers at the profile's top speed, as the touch area would.
#include "autoplay/PlayerModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;

// A profile with only what a test looks at: no aim error, no overshoot unless asked.
PlayerProfile Exact(float reaction) {
  PlayerProfile profile;
  profile.name = "exact";
  profile.reaction = reaction;
  profile.reactionSpread = 0;
  profile.aimError = 0;
  profile.overshoot = 0;
  profile.reaimGap = 0.05f;
  return profile;
}

struct Follower {
  explicit Follower(const PlayerProfile& profile, uint64_t seed = 1) { model.Begin(profile, seed, kFrame); }
  // One frame: the model's answer, and the steering moved towards it by at most `step`.
  float Frame(float target, float step = 0.2f) {
    const float goal = model.Follow(target, steering);
    steering += std::clamp(goal - steering, -step, step);
    return goal;
  }
  PlayerModel model;
  float steering = 0;
};

TEST(PlayerModelTest, ActsOnATargetAReactionTimeAfterItMoved) {
  for (float reaction : {0.15f, 0.25f, 0.4f}) {
    Follower person(Exact(reaction));
    int frames = 0;
    while (person.Frame(0.6f) == 0 && frames < 120) ++frames;
    EXPECT_EQ(frames, std::lround(reaction / kFrame)) << reaction;
  }
}

TEST(PlayerModelTest, ReactsAsQuicklyAsTheProfileOnAverageButNotOnEveryAttempt) {
  PlayerProfile profile = Exact(0.25f);
  profile.reactionSpread = 0.2f;
  float least = 1, most = 0, sum = 0;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    PlayerModel model;
    model.Begin(profile, seed, kFrame);
    least = std::min(least, model.Reaction()), most = std::max(most, model.Reaction());
    sum += model.Reaction();
  }
  EXPECT_NEAR(sum / 100, 0.25f, kFrame);  // each rounded to whole frames
  EXPECT_LT(least, 0.22f);
  EXPECT_GT(most, 0.28f);
}

TEST(PlayerModelTest, AMoveGoesPastItsAimAndSettlesBack) {
  PlayerProfile profile = Exact(0.25f);
  profile.overshoot = 0.2f;
  Follower person(profile);
  float furthest = 0;
  for (int frame = 0; frame < 120; ++frame) furthest = std::max(furthest, person.Frame(0.5f));
  EXPECT_NEAR(furthest, 0.6f, 1e-5f);  // a fifth of the move past the aim
  EXPECT_NEAR(person.steering, 0.5f, 1e-5f);
}

TEST(PlayerModelTest, LeavesTargetsThatMoveLessThanTheReaimGap) {
  PlayerProfile profile = Exact(0.15f);
  profile.reaimGap = 0.1f;
  Follower person(profile);
  for (int frame = 0; frame < 60; ++frame) person.Frame(frame % 20 < 10 ? 0.05f : -0.05f);
  EXPECT_EQ(person.steering, 0);
}

// The aim error is the model's own: the same seed lands every move in the same place, other seeds
// elsewhere, spread about the target by about the profile's error (the re-aim gap is wide enough that
// the first landing stays).
TEST(PlayerModelTest, AimsOffByASeededError) {
  PlayerProfile profile = Exact(0.15f);
  profile.aimError = 0.1f;
  profile.reaimGap = 0.4f;
  std::vector<float> landings;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Follower person(profile, seed);
    for (int frame = 0; frame < 60; ++frame) person.Frame(0.6f);
    landings.push_back(person.steering);
  }
  Follower again(profile, 1);
  for (int frame = 0; frame < 60; ++frame) again.Frame(0.6f);
  EXPECT_EQ(again.steering, landings.front());
  double sum = 0, squares = 0;
  for (float landing : landings) sum += landing, squares += (landing - 0.6) * (landing - 0.6);
  EXPECT_NEAR(sum / landings.size(), 0.6, 0.03);
  EXPECT_NEAR(std::sqrt(squares / landings.size()), 0.1, 0.03);
}

TEST(PlayerProfileTest, TheNamedProfilesGoFromQuickToCasual) {
  const std::span<const PlayerProfile> profiles = PlayerProfiles();
  ASSERT_EQ(profiles.size(), 3u);
  EXPECT_EQ(PlayerProfileNames(), "quick, steady, casual");
  for (size_t i = 1; i < profiles.size(); ++i) {
    EXPECT_GT(profiles[i].reaction, profiles[i - 1].reaction);
    EXPECT_GE(profiles[i].aimError, profiles[i - 1].aimError);
    EXPECT_LE(profiles[i].fingerSpeed, profiles[i - 1].fingerSpeed);
  }
  EXPECT_EQ(FindPlayerProfile("steady"), &profiles[1]);
  EXPECT_EQ(FindPlayerProfile("perfect"), nullptr);
}

}  // namespace
