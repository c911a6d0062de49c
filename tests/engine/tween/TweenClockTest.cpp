// When tweens advance: the frame clock, the physics clock, delays, and chains that lose no time.
#include <utility>

#include "TweenFixture.h"
#include "support/CaseNames.h"

namespace tween_test {
namespace {

using engine::Ease;
using engine::Time;
using engine::TweenFloat;
using engine::TweenScale;
using engine::Vec3;

TEST_F(TweenTest, PhysicsClockTweenStepsOncePerPhysicsStep) {
  std::vector<std::pair<int64_t, float>> updates;  // physics step count and value at each update
  TweenFloat(
      nullptr, 0.0f, 1.0f, [&](float v) { updates.emplace_back(scene.GetClock().physicsStepCount, v); }, 0.1f)
      .SetEase(Ease::Linear)
      .OnPhysicsClock();
  Frames(12);  // 0.2 s of 1/60 s frames: ten steps of 0.02 s, none in the first frame
  ASSERT_EQ(updates.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(updates[i].first, i + 1);
    EXPECT_NEAR(updates[i].second, 0.2f * static_cast<float>(i + 1), 1e-5f);
  }
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenTest, PhysicsClockTweenStandsStillInFramesWithoutAStep) {
  int updates = 0;
  TweenFloat(
      nullptr, 0.0f, 1.0f, [&](float) { ++updates; }, 1.0f)
      .OnPhysicsClock();
  Frames(4, 0.005f);  // 0.02 s: the step falls on the fourth frame
  EXPECT_EQ(updates, 1);
}

struct StepCase {
  float duration, fixedStep, frameTime;
  int updates;
};

class PhysicsClock : public TweenTest, public testing::WithParamInterface<StepCase> {};

// A swing's driving tween turns its barrier once per update, so the count of updates is the angle covered.
TEST_P(PhysicsClock, UpdatesOncePerStepOfItsDuration) {
  Time::SetFixedDeltaTime(GetParam().fixedStep);
  int updates = 0;
  const engine::Tween tween = TweenFloat(
                                  nullptr, 0.0f, 1.0f, [&](float) { ++updates; }, GetParam().duration)
                                  .OnPhysicsClock();
  scene.Advance(GetParam().duration + 0.5f, GetParam().frameTime);
  EXPECT_EQ(updates, GetParam().updates);
  EXPECT_FALSE(tween.IsActive());
  Time::SetFixedDeltaTime(0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PhysicsClock,
    testing::Values(StepCase{1.0f, 0.02f, 1.0f / 60, 50}, StepCase{0.5f, 0.01f, 1.0f / 60, 50},
                    StepCase{0.3f, 0.02f, 0.05f, 15}, StepCase{2.0f, 0.02f, 1.0f / 30, 100}),
    [](const auto& c) {
      return testing_support::Name("Tween", c.param.duration, "s_Step", c.param.fixedStep, "s_Frames",
                                   std::lround(1 / c.param.frameTime));
    });

TEST_F(TweenTest, LongTweenEndsOnItsLastFrame) {
  bool done = false;
  TweenFloat(
      nullptr, 0.0f, 1.0f, [](float) {}, 100.0f)
      .OnComplete([&] { done = true; });
  Frames(5999);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

struct ScaleCase {
  float timeScale;
  int frames;
  float expected;  // value of a linear 0 -> 1 tween over 0.1 s
};

class FrameClock : public TweenTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(FrameClock, FollowsScaledFrameTime) {
  Time::SetTimeScale(GetParam().timeScale);
  float value = 0;
  const engine::Tween tween = TweenFloat(
                                  nullptr, 0.0f, 1.0f, [&](float v) { value = v; }, 0.1f)
                                  .SetEase(Ease::Linear);
  Frames(GetParam().frames);
  EXPECT_NEAR(value, GetParam().expected, 1e-5f);
  EXPECT_EQ(tween.IsActive(), GetParam().expected < 1.0f);
  Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FrameClock,
                         testing::Values(ScaleCase{1.0f, 3, 0.5f}, ScaleCase{0.5f, 6, 0.5f},
                                         ScaleCase{2.0f, 3, 1.0f}, ScaleCase{0.0f, 30, 0.0f}),
                         [](const auto& c) { return testing_support::Name("Scale", c.param.timeScale); });

// A tween started during a frame counts its time from the end of that frame, like a routine's wait.
TEST_F(TweenTest, TweenStartedInAFrameBeginsWithTheNextFrame) {
  struct Starter : engine::Component {
    ENGINE_COMPONENT(Starter)
    bool done = false;
    bool started = false;
    void OnFrame() override {
      if (started) return;
      started = true;
      TweenFloat(
          this, 0.0f, 1.0f, [](float) {}, 0.05f)
          .OnComplete([this] { done = true; });
    }
  };
  auto* starter = scene.CreateObject("starter")->AddComponent<Starter>();
  Frames(3);
  EXPECT_FALSE(starter->done);
  Frames(1);
  EXPECT_TRUE(starter->done);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
  Gauge& gauge = MakeGauge();
  gauge.To(4.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(15);  // 0.25 s: still waiting
  EXPECT_EQ(gauge.value, 0.0f);
  gauge.value = 2.0f;
  Frames(15);  // 0.5 s: the delay is over, the start value is 2
  EXPECT_NEAR(gauge.value, 2.0f, 1e-5f);
  Frames(15);
  EXPECT_NEAR(gauge.value, 3.0f, 1e-5f);
  Frames(15);
  EXPECT_NEAR(gauge.value, 4.0f, 1e-5f);
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenTest, DelayOnThePhysicsClockCountsSteps) {
  int updates = 0;
  TweenFloat(
      nullptr, 0.0f, 1.0f, [&](float) { ++updates; }, 0.04f)
      .SetDelay(0.06f)
      .OnPhysicsClock();
  Frames(3, 0.02f);
  EXPECT_EQ(updates, 1);  // the third step ends the delay exactly: the tween shows its start
  Frames(2, 0.02f);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(Running(), 0);
}

// Grow then shrink, the pop of a collected-count text: the shrink starts where the grow's time ran out.
TEST_F(TweenTest, ChainedTweensLoseNoTimeAtTheBoundary) {
  engine::Transform& text = Object("text");
  TweenScale(text, Vec3(1.3f), 0.25f).SetEase(Ease::Linear).OnComplete([&text] {
    TweenScale(text, Vec3(1.0f), 0.15f).SetEase(Ease::Linear);
  });
  Frames(2, 0.1f);
  EXPECT_NEAR(text.LocalScale().x, 1.24f, 1e-5f);
  Frames(1, 0.1f);  // 0.3 s: the grow ended at 0.25 s, the shrink is a third of the way down
  EXPECT_NEAR(text.LocalScale().x, 1.2f, 1e-5f);
  Frames(1, 0.1f);
  EXPECT_NEAR(text.LocalScale().x, 1.0f, 1e-5f);
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenTest, EndlessChainOfInstantTweensDoesNotHang) {
  Gauge& gauge = MakeGauge();
  struct Loop {
    Gauge* gauge;
    void operator()() const {
      ++gauge->completions;
      gauge->To(1.0f, 0.0f).OnComplete(*this);
    }
  };
  Loop{&gauge}();
  Frames(1);
  const int perFrame = gauge.completions;
  EXPECT_GT(perFrame, 1);
  EXPECT_LT(perFrame, 100);
  Frames(1);
  EXPECT_GT(gauge.completions, perFrame);
}

}  // namespace
}  // namespace tween_test
