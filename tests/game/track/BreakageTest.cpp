/*
 * Drives a player, or a loose box, into a gap trigger and checks the loss, the fall to height -11
 * and its sounds. PlayerFixture supplies the small level, and the tests step its frames by hand.
 * Two tests set the Play state directly and put the player inside the gap, while another presses
 * start and lets the runner get there. Gap, UI state and level manager meet only through the
 * frames, so at least one frame must pass between an entry and its check.
 */
#include <gtest/gtest.h>

#include <string>

#include "TrackObjects.h"
#include "game/track/Breakage.h"
#include "support/CaseNames.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;
using track_fixture::AddTrigger;

// The last `count` info lines of the log, as numbers.
std::vector<float> LastNumbers(const engine::LogCapture& log, size_t count) {
  // The log must hold at least `count` lines, since the start index is an unsigned difference, and
  // each of those lines must begin with a number or std::stof throws.
  std::vector<float> numbers;
  const auto& lines = log.Lines();
  for (size_t i = lines.size() - count; i < lines.size(); ++i) numbers.push_back(std::stof(lines[i].text));
  return numbers;
}

// The floor lies at -11, so the distance is the height plus 11: from height 5 it is 16.
struct FallCase {
  float height;
  float distance;
  float seconds;
};

class BreakageFalls : public testing::TestWithParam<FallCase> {};

// The player is put by hand at the gap's height during play, so that nothing else moves it.
TEST_P(BreakageFalls, FromTheHeightOfEntryToTheFloorInTheFallTime) {
  PlayerFixture f("breakage-fall");
  UIManager::Default()->SetCurState(UIManager::State::Play);
  const Vec3 at(0, GetParam().height, 5);
  f.Player().transform().SetPosition(at);
  AddTrigger<Breakage>(f, "gap", at, Vec3(3));
  f.Frames(2);
  // Asserted before the log is read, because the two numbers are there only once the fall has
  // begun.
  ASSERT_EQ(UIManager::Default()->CurState(), UIManager::State::Lose);
  const std::vector<float> logged = LastNumbers(f.log, 2);
  EXPECT_NEAR(logged[0], GetParam().distance, 1e-4f);
  EXPECT_NEAR(logged[1], GetParam().seconds, 1e-3f);
  EXPECT_FALSE(f.Movement().MoveY());
  EXPECT_EQ(f.ClipPlaying(), "fall");
  EXPECT_EQ(f.SoundCount("scream"), 1);

  // The two waits bracket the landing: 0.1 s before the fall time the player is still above the
  // floor and the sound is unheard, 0.1 s after it both have changed.
  f.Seconds(GetParam().seconds - 0.1f);
  EXPECT_GT(f.Player().transform().Position().y, -11);
  EXPECT_EQ(f.SoundCount("fall"), 0);
  f.Seconds(0.2f);
  EXPECT_FLOAT_EQ(f.Player().transform().Position().y, -11);
  EXPECT_EQ(f.Player().transform().Position().z, 5);
  EXPECT_EQ(f.SoundCount("fall"), 1);
}

INSTANTIATE_TEST_SUITE_P(Heights, BreakageFalls,
                         testing::Values(FallCase{0, 11, 5.073f}, FallCase{1, 12, 5.464f},
                                         FallCase{5, 16, 7.006f}),
                         [](const auto& c) { return testing_support::Name("Height", c.param.height); });

// Here the gap is assembled by hand instead of with AddTrigger, because it also needs a renderer,
// which must be hidden once play starts.
TEST(BreakageTest, RunningIntoAGapLosesAtOnceAndStopsTheRun) {
  PlayerFixture f("breakage-run", {.startParts = 2});
  engine::GameObject* marked = f.scene.CreateObject("gap", &f.LevelRoot());
  marked->transform().SetPosition({0, 0, 12});
  marked->AddComponent<engine::MeshRenderer>();
  auto* box = marked->AddComponent<engine::BoxCollider>();
  box->SetSize({6, 2, 1});
  box->SetIsTrigger(true);
  Breakage& gap = *marked->AddComponent<Breakage>();
  f.Frame();
  f.PressStart();
  EXPECT_FALSE(gap.GetComponent<engine::MeshRenderer>()->Shown());
  // The cap of 300 frames ends the loop if the gap is missed; the assertion after it then reports
  // the state.
  int frames = 0;
  while (UIManager::Default()->CurState() == UIManager::State::Play && frames++ < 300) f.Frame();
  ASSERT_EQ(UIManager::Default()->CurState(), UIManager::State::Lose);
  EXPECT_FALSE(LevelManager::Default()->Playing());
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 0);
  EXPECT_EQ(f.SoundCount("lose"), 1);
  // Longer than the 5.073 s that a fall from height 0 takes.
  f.Seconds(6);
  EXPECT_FLOAT_EQ(f.Player().transform().Position().y, -11);
}

TEST(BreakageTest, AColliderWithoutThePlayerRootFallsThrough) {
  PlayerFixture f("breakage-other");
  UIManager::Default()->SetCurState(UIManager::State::Play);
  AddTrigger<Breakage>(f, "gap", {0, 0, 30}, Vec3(3));
  engine::GameObject* loose = track_fixture::AddLooseBox(f.scene, &f.LevelRoot(), {0, 0, 25});
  // A fall writes its distance and time to the log, so an unchanged line count shows that none was
  // begun.
  const size_t lines = f.log.Lines().size();
  track_fixture::Sweep(*loose, {0, 0, 25}, {0, 0, 35}, 20, [&] { f.Frame(); });
  EXPECT_EQ(UIManager::Default()->CurState(), UIManager::State::Play);
  EXPECT_EQ(f.log.Lines().size(), lines);
  EXPECT_EQ(f.SoundCount("scream"), 0);
}

struct LeaveCase {
  const char* what;
  float rebuildAfter;  // seconds after the entry; 0: no rebuild
  int landings;
};

class FallThenRebuild : public testing::TestWithParam<LeaveCase> {};

// The landing sound belongs to the attempt that fell: a restart during the fall leaves it unheard.
TEST_P(FallThenRebuild, TheLandingSoundsOnlyInItsOwnAttempt) {
  PlayerFixture f("breakage-restart");
  UIManager::Default()->SetCurState(UIManager::State::Play);
  AddTrigger<Breakage>(f, "gap", {0, 0, 5}, Vec3(3));
  f.Player().transform().SetPosition({0, 0, 5});
  f.Frames(2);
  ASSERT_EQ(f.SoundCount("scream"), 1);
  // The entry happens within the two frames above, at most 0.034 s ago. A rebuild after 5 s
  // therefore still comes before the landing at 5.073 s, and one after 5.5 s comes behind it.
  if (GetParam().rebuildAfter > 0) {
    f.Seconds(GetParam().rebuildAfter);
    LevelManager::Default()->RestartLevel();
  }
  // Waits past the time of the old landing even when the rebuild came early, so a sound left over
  // from the first attempt would be counted.
  f.Seconds(8);
  EXPECT_EQ(f.SoundCount("fall"), GetParam().landings);
}

INSTANTIATE_TEST_SUITE_P(Rebuilds, FallThenRebuild,
                         testing::Values(LeaveCase{"None", 0, 1}, LeaveCase{"DuringTheFall", 1, 0},
                                         LeaveCase{"JustBeforeTheLanding", 5, 0},
                                         LeaveCase{"AfterTheLanding", 5.5f, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
