#include <gtest/gtest.h>

#include <string>

#include "support/CaseNames.h"
#include "support/TestApp.h"

namespace {

struct StepCounter : engine::Component {
  ENGINE_COMPONENT(StepCounter)
  int steps = 0;
  int frames = 0;
  float seenStep = 0;
  void OnPhysicsStep() override {
    ++steps;
    seenStep = engine::Time::DeltaTime();
  }
  void OnFrame() override { ++frames; }
};

struct AccumulatorCase {
  std::vector<float> frames;
  std::vector<int> stepsAfterEach;
};

class FrameLoopTest : public testing::TestWithParam<AccumulatorCase> {};

TEST_P(FrameLoopTest, PhysicsStepsFollowAccumulatedScaledTime) {
  testing_support::TestApp app("frames");
  auto* counter = app.scene().CreateObject("c")->AddComponent<StepCounter>();
  for (size_t i = 0; i < GetParam().frames.size(); ++i) {
    app.scene().Frame(GetParam().frames[i]);
    EXPECT_EQ(counter->steps, GetParam().stepsAfterEach[i]) << "after frame " << i;
  }
  EXPECT_EQ(counter->frames, static_cast<int>(GetParam().frames.size()));
  EXPECT_FLOAT_EQ(counter->seenStep, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(UnevenFrames, FrameLoopTest,
                         testing::Values(AccumulatorCase{{0.01f, 0.01f, 0.01f, 0.01f}, {0, 1, 1, 2}},
                                         AccumulatorCase{{0.05f, 0.005f, 0.005f, 0.03f}, {2, 2, 3, 4}},
                                         AccumulatorCase{{1.0f / 60, 1.0f / 60, 1.0f / 60}, {0, 1, 2}},
                                         AccumulatorCase{{0.0f, 0.02f}, {0, 1}}),
                         [](const auto& c) {
                           std::string name = "Frames";
                           for (float frame : c.param.frames)
                             name += "_" + std::to_string(std::lround(frame * 1000));
                           return name + "_ms";
                         });

TEST(FrameLoopTest, TimeScaleAndClocks) {
  testing_support::TestApp app("clocks");
  auto* counter = app.scene().CreateObject("c")->AddComponent<StepCounter>();
  engine::Time::SetTimeScale(0);
  app.scene().Advance(1.0f, 0.02f);
  EXPECT_EQ(counter->steps, 0);
  EXPECT_DOUBLE_EQ(engine::Time::SceneTime(), 0.0);
  EXPECT_NEAR(engine::Time::RealTimeSinceStart(), 1.0, 1e-4);
  EXPECT_EQ(engine::Time::FrameCount(), 50);
  engine::Time::SetTimeScale(2);
  app.scene().Frame(0.02f);
  EXPECT_EQ(counter->steps, 2);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.04f);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.02f);
}

// Logs the phases it is called in; it takes part in the frame's tweens and camera placing only.
struct PhaseLog : engine::FrameSystem {
  explicit PhaseLog(engine::Scene&) {}
  bool TakesPart(engine::FramePhase phase) const override {
    return phase == engine::FramePhase::FrameTweens || phase == engine::FramePhase::PlaceCameras;
  }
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
  app.scene().Frame(0.02f);
  EXPECT_EQ(some.log, "frame tweens;cameras;");
  EXPECT_EQ(every.log, "physics tweens;physics step;frame tweens;cameras;");
}

}  // namespace
