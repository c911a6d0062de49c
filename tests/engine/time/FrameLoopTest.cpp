/*
 * Checks how one host frame is turned into game frames, physics steps and calls to the scene's
 * systems. Host time is scaled first, then split into equal game frames no longer than the 0.02 s
 * physics step, and steps run as the scaled time adds up. A counting component and two logging
 * systems record what they are called with, and the tests compare that with the clocks in Time.
 * Those clocks are reached through static calls, so the tests read them without going through the
 * scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseNames.h"
#include "support/TestApp.h"

namespace {

struct StepCounter : engine::Component {
  ENGINE_COMPONENT(StepCounter)
  int steps = 0;
  int frames = 0;
  // Delta time as read inside the physics callback, where it must be the fixed step even when the
  // game frame around it is shorter.
  float seenStep = 0;
  std::vector<float> frameTimes;  // scaled, as each frame callback saw it
  void OnPhysicsStep() override {
    ++steps;
    seenStep = engine::Time::DeltaTime();
  }
  void OnFrame() override {
    ++frames;
    frameTimes.push_back(engine::Time::DeltaTime());
  }
};

struct AccumulatorCase {
  std::vector<float> frames;
  // Running totals since the start, not the steps of the single frame.
  std::vector<int> stepsAfterEach;
  int gameFrames;  // a host frame longer than a step runs as several
};

class FrameLoopTest : public testing::TestWithParam<AccumulatorCase> {};

TEST_P(FrameLoopTest, PhysicsStepsFollowAccumulatedScaledTime) {
  testing_support::TestApp app("frames");
  auto* counter = app.scene().CreateObject("c")->AddComponent<StepCounter>();
  for (size_t i = 0; i < GetParam().frames.size(); ++i) {
    app.scene().Frame(GetParam().frames[i]);
    EXPECT_EQ(counter->steps, GetParam().stepsAfterEach[i]) << "after frame " << i;
  }
  EXPECT_EQ(counter->frames, GetParam().gameFrames);
  EXPECT_FLOAT_EQ(counter->seenStep, 0.02f);
}

// In the second row 0.05 s runs as 3 game frames and 2 steps with 0.01 s left over; two frames of
// 0.005 s fill that up to a third step, and 0.03 s adds 2 frames and a fourth. That makes 3 + 1 +
// 1 + 2 = 7 game frames. The last row shows that a frame of zero length still counts as a game
// frame.
INSTANTIATE_TEST_SUITE_P(UnevenFrames, FrameLoopTest,
                         testing::Values(AccumulatorCase{{0.01f, 0.01f, 0.01f, 0.01f}, {0, 1, 1, 2}, 4},
                                         AccumulatorCase{{0.05f, 0.005f, 0.005f, 0.03f}, {2, 2, 3, 4}, 7},
                                         AccumulatorCase{{1.0f / 60, 1.0f / 60, 1.0f / 60}, {0, 1, 2}, 3},
                                         AccumulatorCase{{0.0f, 0.02f}, {0, 1}, 2}),
                         [](const auto& c) {
                           // GoogleTest wants unique names of letters, digits and underscores, so
                           // the lengths are written in whole milliseconds: 1/60 s becomes 17.
                           std::string name = "Frames";
                           for (float frame : c.param.frames)
                             name += "_" + std::to_string(std::lround(frame * 1000));
                           return name + "_ms";
                         });

struct HostFrameCase {
  float hostFrame;
  float timeScale;
  int gameFrames;
  float gameFrame;  // scaled
};

class HostFrames : public testing::TestWithParam<HostFrameCase> {};

// Everything moved once per frame moves between any two physics steps: a long host frame (a hitch) runs as
// equal game frames no longer than a step, in the same scaled time; the host's frame time stays readable.
TEST_P(HostFrames, ALongFrameRunsAsGameFramesOfAtMostOneStep) {
  const HostFrameCase& c = GetParam();
  testing_support::TestApp app("host-frames");
  auto* counter = app.scene().CreateObject("c")->AddComponent<StepCounter>();
  engine::Time::SetTimeScale(c.timeScale);
  app.scene().Frame(c.hostFrame);
  EXPECT_EQ(counter->frames, c.gameFrames);
  EXPECT_EQ(engine::Time::FrameCount(), c.gameFrames);
  for (float seen : counter->frameTimes) EXPECT_FLOAT_EQ(seen, c.gameFrame);
  EXPECT_NEAR(engine::Time::SceneTime(), c.gameFrame * static_cast<float>(c.gameFrames), 1e-5);
  // The small addition keeps a quotient that lands just under a whole number, such as 4.99999,
  // from being cut down to 4.
  EXPECT_EQ(counter->steps, static_cast<int>(engine::Time::SceneTime() / 0.02 + 1e-4));
  // The host's time is neither scaled nor cut: for the 0.5 s hitch it still reads 0.5, though only
  // 0.34 s of game time passes.
  EXPECT_FLOAT_EQ(engine::Time::HostDeltaTime(), c.hostFrame);
  EXPECT_NEAR(engine::Time::RealTimeSinceStart(), c.hostFrame, 1e-6);
  // The unscaled time is the whole host frame shared evenly among the game frames, so 0.5 s over
  // 17 frames gives about 0.029 s each.
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), c.hostFrame / static_cast<float>(c.gameFrames));
}

// The count follows from scaled time: 0.1 s at half speed is 0.05 s, which needs 3 frames of
// 0.0167 s to stay within a step. At scale 0 one frame still runs, with a delta of 0.
INSTANTIATE_TEST_SUITE_P(
    Hitches, HostFrames,
    testing::Values(HostFrameCase{1.0f / 60, 1, 1, 1.0f / 60}, HostFrameCase{0.02f, 1, 1, 0.02f},
                    HostFrameCase{1.0f / 30, 1, 2, 1.0f / 60}, HostFrameCase{0.1f, 1, 5, 0.02f},
                    HostFrameCase{0.2f, 1, 10, 0.02f}, HostFrameCase{0.34f, 1, 17, 0.02f},
                    // Longer than 0.34 s of game time: cut there.
                    HostFrameCase{0.5f, 1, 17, 0.02f}, HostFrameCase{0.1f, 0.5f, 3, 0.05f / 3},
                    HostFrameCase{0.2f, 0, 1, 0}),
    [](const auto& c) {
      // The scale is part of the name because host frames of 100 and 200 ms each appear twice, at
      // different scales.
      return "Host_" + std::to_string(std::lround(c.param.hostFrame * 1000)) + "_ms_Scale_" +
             std::to_string(std::lround(c.param.timeScale * 100)) + "_percent";
    });

TEST(FrameLoopTest, TimeScaleAndClocks) {
  testing_support::TestApp app("clocks");
  auto* counter = app.scene().CreateObject("c")->AddComponent<StepCounter>();
  engine::Time::SetTimeScale(0);
  // While paused, the 50 frames are still counted and real time moves on, but no scene time builds
  // up and so no step runs.
  app.scene().Advance(1.0f, 0.02f);
  EXPECT_EQ(counter->steps, 0);
  EXPECT_DOUBLE_EQ(engine::Time::SceneTime(), 0.0);
  EXPECT_NEAR(engine::Time::RealTimeSinceStart(), 1.0, 1e-4);
  EXPECT_EQ(engine::Time::FrameCount(), 50);
  engine::Time::SetTimeScale(2);
  app.scene().Frame(0.02f);
  EXPECT_EQ(counter->steps, 2);
  // 0.04 s of game time in two frames of one step each.
  EXPECT_EQ(engine::Time::FrameCount(), 52);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.02f);
  // Two game frames share the 0.02 s host frame, hence 0.01 s each before scaling.
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.01f);
  EXPECT_FLOAT_EQ(engine::Time::HostDeltaTime(), 0.02f);
}

// Logs the phases it is called in; it takes part in the frame's tweens and camera placing only.
struct PhaseLog : engine::FrameSystem {
  explicit PhaseLog(engine::Scene&) {}
  bool TakesPart(engine::FramePhase phase) const override {
    return phase == engine::FramePhase::FrameTweens || phase == engine::FramePhase::PlaceCameras;
  }
  // The physics callbacks log too, although the system declines those phases, so that a wrong call
  // would show up in the text.
  void PhysicsTweens(float) override { log += "physics tweens;"; }
  void PhysicsStep(float) override { log += "physics step;"; }
  void FrameTweens(float) override { log += "frame tweens;"; }
  void PlaceCameras(float) override { log += "cameras;"; }
  std::string log;
};

// Takes part in every phase, as a system does unless it says otherwise.
struct EveryPhase : engine::FrameSystem {
  explicit EveryPhase(engine::Scene&) {}
  void PhysicsTweens(float) override { log += "physics tweens;"; }
  void PhysicsStep(float) override { log += "physics step;"; }
  void FrameTweens(float) override { log += "frame tweens;"; }
  void PlaceCameras(float) override { log += "cameras;"; }
  std::string log;
};

TEST(FrameLoopTest, SystemsAreCalledOnlyInThePhasesTheyTakePartIn) {
  testing_support::TestApp app("phases");
  auto& some = app.scene().System<PhaseLog>();
  auto& every = app.scene().System<EveryPhase>();
  // A frame of exactly one step makes each phase run once; a shorter first frame would leave the
  // physics step out. The logs also fix the order, physics before frame tweens and cameras last.
  app.scene().Frame(0.02f);
  EXPECT_EQ(some.log, "frame tweens;cameras;");
  EXPECT_EQ(every.log, "physics tweens;physics step;frame tweens;cameras;");
}

}  // namespace
