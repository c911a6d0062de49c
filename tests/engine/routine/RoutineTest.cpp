/*
 * Runs coroutines on a scene component and checks on which frame each kind of wait lets them go
 * on. The routines append lines to their host's log around their waits, the tests push the app
 * forward by frames of a chosen length, and the order of the lines shows which wait ended first.
 * Waits are measured against the frame lengths passed in, so the results don't depend on how fast
 * the test runs.
 */
#include <gtest/gtest.h>

#include <array>

#include "support/AllocationCounter.h"
#include "support/TestApp.h"

namespace {

using engine::Routine;

struct Host : engine::Component {
  ENGINE_COMPONENT(Host)

  std::vector<std::string> log;

  Routine Seconds() {
    co_await engine::WaitSeconds(0.1f);
    log.push_back("scaled");
  }
  Routine Real() {
    co_await engine::WaitRealSeconds(0.1f);
    log.push_back("real");
  }
  Routine Frames() {
    co_await engine::WaitFrames(3);
    log.push_back("frames");
  }
  Routine Steps(int n) {
    for (int i = 0; i < n; ++i) co_await engine::NextPhysicsStep();
    log.push_back("steps");
  }
  // The condition reads the flag through a pointer, so the bool has to outlive the routine.
  Routine Until(bool* flag) {
    co_await engine::WaitUntil([flag] { return *flag; });
    log.push_back("condition");
  }
  Routine Child() {
    log.push_back("child starts");
    co_await engine::NextFrame();
    log.push_back("child ends");
  }
  Routine Parent() {
    co_await Child();
    log.push_back("parent goes on");
  }
  // Logs the frame it ended on.
  Routine SecondsOrUntil(float seconds, bool* stop) {
    co_await engine::WaitSecondsOrUntil(seconds, [stop] { return *stop; });
    log.push_back(std::to_string(engine::Time::FrameCount()));
  }
  // A frame of its own size class, larger than the others of these tests.
  Routine Large() {
    // Written before the wait and read after it, so the array has to live in the coroutine frame,
    // which makes that frame larger than 2500 bytes.
    std::array<char, 2500> scratch{};
    scratch[0] = 'l';
    co_await engine::NextFrame();
    log.push_back(std::string(1, scratch[0]) + "arge");
  }
  // StopAllRoutines doesn't cut off the running body: it carries on to its next co_await and isn't
  // resumed from there.
  Routine StopsItself() {
    log.push_back("before stop");
    StopAllRoutines();
    log.push_back("after stop");
    co_await engine::NextFrame();
    log.push_back("never");
  }
};

struct RoutineTest : testing::Test {
  testing_support::TestApp app{"routines"};
  // Uses app in its initializer, so it has to stay declared below it.
  Host* host = app.scene().CreateObject("host")->AddComponent<Host>();
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) app.scene().Frame(dt);
  }
};

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsOnly) {
  engine::Time::SetTimeScale(0);
  bool flag = false;
  host->StartRoutine(host->Seconds());
  host->StartRoutine(host->Real());
  host->StartRoutine(host->Frames());
  host->StartRoutine(host->Steps(1));
  host->StartRoutine(host->Until(&flag));
  // Ten frames of 1/60 s give about 0.167 s of real time, past the 0.1 s wait, while scaled time
  // stands still and no physics step comes.
  Frames(10);
  flag = true;
  Frames(1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"frames", "real", "condition"}));
  engine::Time::SetTimeScale(1);
  // Scaled time runs again: the single physics step comes well before the full 0.1 s that the
  // scaled wait still needs.
  Frames(10);
  EXPECT_EQ(host->log, (std::vector<std::string>{"frames", "real", "condition", "steps", "scaled"}));
}

// A level build reserves room for its routines: a kind of routine never started before (its frame of a size
// the pool has not cut yet) then starts without an allocation.
TEST_F(RoutineTest, AFirstKindOfRoutineStartsWithoutAnAllocationOnceRoomIsReserved) {
  if (!testing_support::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted under ASan";
  host->StartRoutine(host->Frames());
  Frames(4);
  app.scene().Routines().Reserve(16);
  int allocations = 0;
  {
    // Counts the start alone. Large logs after its wait, so growth of the log falls outside this
    // scope.
    testing_support::AllocationCounter counter;
    host->StartRoutine(host->Large());
    allocations = counter.Allocations();
  }
  EXPECT_EQ(allocations, 0);
  Frames(1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"frames", "large"}));
}

TEST_F(RoutineTest, WaitsEndAtTheRightFrame) {
  host->StartRoutine(host->Frames());
  // The frames are counted from the first one after the start, so two of them leave one to go.
  Frames(2);
  EXPECT_TRUE(host->log.empty());
  Frames(1);
  EXPECT_EQ(host->log, std::vector<std::string>{"frames"});
  host->log.clear();
  host->StartRoutine(host->Seconds());
  Frames(5, 0.02f);  // 0.1 s reached on the fifth frame
  EXPECT_EQ(host->log, std::vector<std::string>{"scaled"});
  host->log.clear();
  // 0.01 s left over from the frames above: with 0.01 s frames the steps fall on frames 1, 3 and 5.
  host->StartRoutine(host->Steps(3));
  Frames(4, 0.01f);
  EXPECT_TRUE(host->log.empty());
  Frames(1, 0.01f);
  EXPECT_EQ(host->log, std::vector<std::string>{"steps"});
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsParent) {
  host->StartRoutine(host->Parent());
  // StartRoutine runs the body at once up to its first wait, which here lies inside the child.
  EXPECT_EQ(host->log, std::vector<std::string>{"child starts"});
  Frames(1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"child starts", "child ends", "parent goes on"}));
}

TEST_F(RoutineTest, StoppingFromInsideEndsAtTheNextWait) {
  host->StartRoutine(host->StopsItself());
  Frames(3);
  EXPECT_EQ(host->log, (std::vector<std::string>{"before stop", "after stop"}));
  EXPECT_EQ(app.scene().Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutines) {
  host->StartRoutine(host->Frames());
  // Switching the object off ends the routine for good; switching it on again doesn't bring it
  // back.
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  Frames(5);
  EXPECT_TRUE(host->log.empty());
  host->StartRoutine(host->Parent());
  engine::Destroy(&host->gameObject());
  // The count is zero straight after Destroy, before another frame has run.
  EXPECT_EQ(app.scene().Routines().RunningCount(), 0);
  Frames(2);
}

TEST_F(RoutineTest, InactiveObjectStartsNothing) {
  host->gameObject().SetActive(false);
  EXPECT_FALSE(host->StartRoutine(host->Frames()));
  EXPECT_EQ(app.scene().Routines().RunningCount(), 0);
}

struct SecondsOrUntilCase {
  const char* what;
  int stopAfterFrames;  // -1: never
  float timeScale;
  int endFrame;
};

class SecondsOrUntil : public testing::TestWithParam<SecondsOrUntilCase> {};

// A timed wait that a condition may end sooner: on its own it ends on the frame WaitSeconds would.
TEST_P(SecondsOrUntil, EndsOnTheTimedFrameOrWhenStopped) {
  const SecondsOrUntilCase& c = GetParam();
  testing_support::TestApp app{"seconds-or-until"};
  Host* host = app.scene().CreateObject("host")->AddComponent<Host>();
  engine::Time::SetTimeScale(c.timeScale);
  bool stop = false;
  host->StartRoutine(host->SecondsOrUntil(0.1f, &stop));
  host->StartRoutine(host->Seconds());
  for (int frame = 1; frame <= 20; ++frame) {
    app.scene().Frame(0.02f);
    // Set once the frame has run, so the wait sees it one frame later: a stop after frame 2 ends
    // the wait on frame 3, and one after frame 7 ends it on frame 8 even with scaled time paused.
    if (frame == c.stopAfterFrames) stop = true;
  }
  ASSERT_FALSE(host->log.empty());
  EXPECT_EQ(host->log.front(), std::to_string(c.endFrame));
  if (c.stopAfterFrames < 0) {
    EXPECT_EQ(host->log, (std::vector<std::string>{"5", "scaled"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Waits, SecondsOrUntil,
                         testing::Values(SecondsOrUntilCase{"Timed", -1, 1, 5},
                                         SecondsOrUntilCase{"StoppedSooner", 2, 1, 3},
                                         SecondsOrUntilCase{"StoppedWhilePaused", 7, 0, 8}),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
