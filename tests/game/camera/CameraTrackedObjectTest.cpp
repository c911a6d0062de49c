/*
 * Checks where the camera's tracked object stands and turns as the player moves through the phases
 * of a run. It stays put before the start, trails the player during the run, and afterwards
 * follows by the end state. The last test calls OnFinish without starting a run and samples the
 * yaw of the resulting sway. Each test builds its own PlayerFixture, advances simulated seconds
 * and then reads the transform, exactly where the object must stand still and within a tolerance
 * where it moves.
 */
#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;

CameraTrackedObject& Tracked(PlayerFixture& f) {
  return *f.InLevel("tracked object").at(0)->GetComponent<CameraTrackedObject>();
}

// Folds a yaw above 180 into the negative range, so 330 reads as -30 and can be compared with the
// signed samples of the sway test.
float Yaw(const engine::Transform& t) {
  float yaw = t.EulerAngles().y;
  return yaw > 180 ? yaw - 360 : yaw;
}

TEST(CameraTrackedObjectTest, StandsStillBeforeTheRunStarts) {
  PlayerFixture f("tracked-before");
  engine::Transform& tracked = Tracked(f).transform();
  const Vec3 start = tracked.Position();
  f.Player().transform().SetPositionAndRotation({1, 0, 9}, engine::AngleAxis(40, engine::axis::kUp));
  f.Seconds(0.5f);
  EXPECT_EQ(tracked.Position(), start);
  EXPECT_EQ(tracked.Rotation(), engine::Identity());
}

TEST(CameraTrackedObjectTest, FollowsThePlayerWithALagDuringTheRun) {
  PlayerFixture f("tracked-run");
  f.PressStart();
  engine::Transform& tracked = Tracked(f).transform();
  f.Seconds(1);
  const float gap = f.Player().transform().Position().z - tracked.Position().z;
  EXPECT_GT(gap, 0.1f);  // behind the running player
  EXPECT_LT(gap, 4.0f);
  EXPECT_GT(tracked.Position().z, 5.5f);
}

// A hand-placed player after the run has ended: what the tracked object still follows.
struct EndCase {
  UIManager::State state;
  bool followsPosition;
  bool followsRotation;
};

class TrackedAfterTheRun : public testing::TestWithParam<EndCase> {};

TEST_P(TrackedAfterTheRun, FollowsByState) {
  PlayerFixture f("tracked-end");
  f.PressStart();
  f.Seconds(0.5f);
  // The loss goes through the player's own handler; the other state is reached by stopping play
  // and setting the state directly.
  if (GetParam().state == UIManager::State::Lose)
    f.Player().OnLose();
  else {
    LevelManager::Default()->SetPlaying(false);
    UIManager::Default()->SetCurState(GetParam().state);
  }
  engine::Transform& tracked = Tracked(f).transform();
  const Vec3 position = tracked.Position();
  const engine::Quat rotation = tracked.Rotation();
  f.Player().transform().SetPositionAndRotation({2, 3, 20}, engine::AngleAxis(60, engine::axis::kUp));
  // Three seconds are enough for the lag to shrink below 0.01, and would also expose any drift in
  // the case that must stay put.
  f.Seconds(3);
  if (GetParam().followsPosition)
    EXPECT_LT(glm::distance(tracked.Position(), Vec3(2, 3, 20)), 0.01f);
  else
    EXPECT_EQ(tracked.Position(), position);
  EXPECT_EQ(tracked.Rotation() == rotation, !GetParam().followsRotation);
}

INSTANTIATE_TEST_SUITE_P(States, TrackedAfterTheRun,
                         testing::Values(EndCase{UIManager::State::Lose, false, false},
                                         EndCase{UIManager::State::Win, true, false}),
                         [](const auto& c) {
                           return std::string(c.param.state == UIManager::State::Win ? "Win" : "Lose");
                         });

TEST(CameraTrackedObjectTest, SwaysBothWaysWithARestBeforeEachReturn) {
  PlayerFixture f("tracked-sway");
  CameraTrackedObject& tracked = Tracked(f);
  tracked.OnFinish(30, 1);
  // (seconds from the call, yaw): out to +30 in 1 s, rest 0.5 s, back in 1 s, out to -30, rest, back.
  const std::vector<std::pair<float, float>> samples = {{0.5f, 15}, {1.0f, 30},  {1.5f, 30},  {2.0f, 15},
                                                        {2.5f, 0},  {3.0f, -15}, {3.5f, -30}, {4.0f, -30},
                                                        {5.0f, 0},  {6.0f, 30}};
  float now = 0;
  // Sample times count from the OnFinish call while Seconds takes a duration, so each step
  // advances by the difference. The swing moves 30 degrees per second, so the 0.6 tolerance allows
  // about 0.02 s of timing error. The last two samples, 0 at 5 s and +30 at 6 s, show the cycle
  // starting over.
  for (const auto& [at, yaw] : samples) {
    f.Seconds(at - now);
    now = at;
    EXPECT_NEAR(Yaw(tracked.transform()), yaw, 0.6f) << "at " << at << " s";
  }
}

}  // namespace
