// Stopped routines leave their waits behind in the pass lists; these must never resume anything, also when a
// new routine takes the stopped one's place.
#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;

// Offers one routine for each kind of wait and logs whatever gets past it, so a wrongly resumed
// routine shows up as an extra name.
struct Host : engine::Component {
  ENGINE_COMPONENT(Host)

  std::vector<std::string> log;
  // Already true, so the condition wait ends the first time it is checked after the routine starts
  // waiting.
  bool flag = true;
  RoutineHandle victim;

  // The name is taken by value so that the coroutine keeps its own copy; a reference could dangle
  // once the caller's temporary is gone.
  Routine Wait(int kind, std::string name) {
    switch (kind) {
      case 0:
        co_await engine::WaitSeconds(0.05f);
        break;
      case 1:
        co_await engine::WaitRealSeconds(0.05f);
        break;
      case 2:
        co_await engine::WaitFrames(2);
        break;
      case 3:
        co_await engine::NextPhysicsStep();
        break;
      default:
        co_await engine::WaitUntil([this] { return flag; });
        break;
    }
    log.push_back(name);
  }
  Routine EveryFrame(std::string name) {
    for (;;) {
      co_await engine::NextFrame();
      log.push_back(name);
    }
  }
  // Stops `victim`, which waits later in the same pass, and starts a routine that may take its slot.
  Routine StopsTheVictim() {
    co_await engine::NextFrame();
    StopRoutine(victim);
    StartRoutine(EveryFrame("newcomer"));
  }
  Routine StoppedByItsCondition() {
    // The condition stops its own routine and still answers true, so the answer must not resume
    // it.
    co_await engine::WaitUntil([this] {
      StopAllRoutines();
      return true;
    });
    log.push_back("never");
  }
};

struct RoutineStopTest : testing::Test {
  testing_support::TestApp app{"routine-stops"};
  Host* host = app.scene().CreateObject("host")->AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.scene().Frame(1.0f / 60);
  }
};

TEST_F(RoutineStopTest, StoppedWaitsResumeNothing) {
  // Kinds 0 to 3 have their own case; 4 falls to the default, the condition wait.
  for (int kind = 0; kind < 5; ++kind) {
    SCOPED_TRACE(kind);
    host->log.clear();
    const RoutineHandle first = host->StartRoutine(host->Wait(kind, "stopped"));
    host->StartRoutine(host->Wait(kind, "beside"));
    host->StopRoutine(first);
    // Ten frames are about 0.167 s, well past the 0.05 s waits and the two frames.
    Frames(10);
    host->StopRoutine(host->StartRoutine(host->Wait(kind, "stopped too")));
    host->StartRoutine(host->Wait(kind, "in its place"));  // takes the stopped routine's slot
    Frames(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"beside", "in its place"}));
    EXPECT_EQ(app.scene().Routines().RunningCount(), 0);
  }
}

TEST_F(RoutineStopTest, RoutineStoppedEarlierInThePassIsNotResumed) {
  // Started before the victim, so it is resumed first in the shared pass.
  host->StartRoutine(host->StopsTheVictim());
  // The handle is stored in time, because the stopping routine reads it only after its first wait.
  host->victim = host->StartRoutine(host->EveryFrame("victim"));
  Frames(1);
  // The victim was stopped before its turn, and the newcomer, started during this pass, waits for
  // the next one.
  EXPECT_TRUE(host->log.empty());
  Frames(2);
  EXPECT_EQ(host->log, (std::vector<std::string>{"newcomer", "newcomer"}));
  // The newcomer loops forever, so it is the one still running.
  EXPECT_EQ(app.scene().Routines().RunningCount(), 1);
}

TEST_F(RoutineStopTest, ConditionThatStopsItsRoutineEndsIt) {
  host->StartRoutine(host->StoppedByItsCondition());
  Frames(3);
  EXPECT_TRUE(host->log.empty());
  EXPECT_EQ(app.scene().Routines().RunningCount(), 0);
}

}  // namespace
