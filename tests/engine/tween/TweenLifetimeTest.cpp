// How tweens end: at their end with the completion callback, or silently when killed or when what they move
// is destroyed; and what their handles do afterwards.
#include <stdexcept>
#include <string>

#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

TEST_F(TweenTest, CompletionCallbackRunsOnceAtTheEnd) {
  Gauge& gauge = MakeGauge();
  const Tween tween = gauge.To(1.0f, 0.25f).OnComplete(gauge.Callback(&Gauge::Complete));
  Frames(14);
  EXPECT_EQ(gauge.completions, 0);
  EXPECT_TRUE(tween.IsActive());
  Frames(1);
  EXPECT_EQ(gauge.completions, 1);
  EXPECT_FALSE(tween.IsActive());
  Frames(30);
  EXPECT_EQ(gauge.completions, 1);
}

struct DestroyCase {
  std::string name;
  bool destroyParent;  // destroy the parent of the tweened object rather than the object itself
  bool valueTween;     // a value tween owned by a component rather than a transform tween
};

class DestroyedTarget : public TweenTest, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyedTarget, TweenEndsSilently) {
  engine::Transform& parent = Object("parent");
  engine::Transform& t = Object("object", &parent);
  Gauge* gauge = t.gameObject().AddComponent<Gauge>();
  bool completed = false;
  if (GetParam().valueTween) {
    gauge->To(5.0f, 0.5f).OnComplete([&] { completed = true; });
  } else {
    engine::TweenPosition(t, {5, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
  }
  Frames(10);
  engine::Destroy(GetParam().destroyParent ? &parent.gameObject() : &t.gameObject());
  Frames(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Running(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyedTarget,
                         testing::Values(DestroyCase{"Transform", false, false},
                                         DestroyCase{"TransformOfDestroyedParent", true, false},
                                         DestroyCase{"ValueOfComponent", false, true}),
                         [](const auto& test) { return test.param.name; });

// A pass trusts its targets while no object has gone since the last one. Here the owner goes between two
// passes of one frame, the second of which has nothing due; the tween must still end at the next frame.
TEST_F(TweenTest, OwnerGoneBetweenTwoPassesOfAFrameEndsItsTween) {
  Gauge& first = MakeGauge();
  Gauge* second = &MakeGauge();
  first.To(1.0f, 0.0f).OnComplete([second] { second->To(5.0f, 1.0f); });
  Frames(1);  // the first ends at once; its completion begins the second within the same pass
  ASSERT_EQ(Running(), 1);
  second->gameObject().DestroyComponent(second);
  scene.System<engine::TweenSystem>().FrameTweens(1.0f / 60);
  Frames(1);
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenTest, CompletionThatDestroysTheTargetIsSafe) {
  engine::Transform& text = Object("text");
  engine::TweenScale(text, Vec3(0), 0.25f).OnComplete([&text] { engine::Destroy(&text.gameObject()); });
  Frames(20);
  EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(TweenTest, CompletionOfADestroyedOwnerIsSkipped) {
  Gauge& listener = MakeGauge();
  Gauge& other = MakeGauge();
  int lambdaCalls = 0;
  engine::TweenFloat(
      nullptr, 0.0f, 1.0f, [](float) {}, 0.25f)
      .OnComplete(listener.Callback(&Gauge::Complete));
  engine::TweenFloat(
      nullptr, 0.0f, 1.0f, [](float) {}, 0.25f)
      .OnComplete([&] { ++lambdaCalls; }, &other);
  engine::Destroy(&listener.gameObject());
  engine::Destroy(&other.gameObject());
  Frames(30);
  EXPECT_EQ(lambdaCalls, 0);
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenTest, KillEndsWithoutTheCallbackAndFreesTheSlot) {
  Gauge& gauge = MakeGauge();
  const Tween first = gauge.To(1.0f, 0.5f).OnComplete(gauge.Callback(&Gauge::Complete));
  Frames(5);
  first.Kill();
  const float stopped = gauge.value;
  Frames(1);  // the killed tween's slot is free again after this update
  const Tween second = gauge.To(2.0f, 0.5f).SetEase(Ease::Linear);
  first.Kill();
  first.SetEase(Ease::InBounce).SetDelay(3);
  EXPECT_TRUE(second.IsActive());
  Frames(30);
  EXPECT_GT(stopped, 0.0f);
  EXPECT_NEAR(gauge.value, 2.0f, 1e-5f);
  EXPECT_EQ(gauge.completions, 0);
}

TEST_F(TweenTest, KillTweensOfEndsOnlyThatTargetsTweens) {
  engine::Transform& a = Object("a");
  engine::Transform& b = Object("b");
  engine::TweenPosition(a, {1, 0, 0}, 0.5f);
  engine::TweenScale(a, Vec3(2), 0.5f);
  engine::TweenPosition(b, {1, 0, 0}, 0.5f);
  EXPECT_EQ(engine::KillTweensOf(a), 2);
  Frames(30);
  EXPECT_EQ(a.Position(), Vec3(0));
  EXPECT_EQ(a.LocalScale(), Vec3(1));
  EXPECT_NEAR(b.Position().x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, SetterErrorEndsThatTweenOnly) {
  engine::LogCapture log;
  Gauge& gauge = MakeGauge();
  engine::TweenFloat(
      nullptr, 0.0f, 1.0f, [](float) { throw std::runtime_error("no text"); }, 0.5f);
  gauge.To(1.0f, 0.5f);
  Frames(30);
  EXPECT_NEAR(gauge.value, 1.0f, 1e-5f);
  EXPECT_EQ(Running(), 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("no text"), std::string::npos);
}

TEST_F(TweenTest, HandleWithoutASceneIgnoresEverything) {
  const Tween none;
  EXPECT_FALSE(none.SetEase(Ease::OutBack).SetDelay(1).SetRelative().OnPhysicsClock().IsActive());
  none.Kill();
}

}  // namespace
}  // namespace tween_test
