// What tweens do to their targets: transforms, values through getters and setters, eases, relative ends.
#include <cmath>
#include <functional>
#include <string>

#include "TweenFixture.h"
#include "support/CaseNames.h"

namespace tween_test {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

// Near a full turn the angle may read as 0 or 360, so a comparison there has to wrap it first.
float YawOf(const engine::Transform& t) {
  return t.EulerAngles().y;
}

// After 30 frames, 0.5 s, the position is halfway to 10 while the shorter scale tween has already
// run from 1 to 3. Its end must not stop or shift the other tween.
TEST_F(TweenTest, TwoTweensOnOneTargetRunSideBySide) {
  engine::Transform& t = Object();
  engine::TweenPosition(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  engine::TweenScale(t, Vec3(3), 0.5f).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(t.Position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(t.LocalScale().y, 3.0f, 1e-5f);
  Frames(30);
  EXPECT_NEAR(t.Position().x, 10.0f, 1e-5f);
  EXPECT_EQ(Running(), 0);
}

// Two rise-then-fall pairs on one gain, 0.1 s apart, as two quick hits shake the camera.
TEST_F(TweenTest, OverlappingTweensOfOneValueEndWhereTheLastOneEnds) {
  Gauge& gain = MakeGauge();
  // Each rise reads its start from the gain as it stands. The fall is only created when the rise
  // completes, so one call takes 0.6 s in all.
  auto shake = [&gain] { gain.To(1.0f, 0.3f).OnComplete([&gain] { gain.To(0.0f, 0.3f); }); };
  shake();
  Frames(6);
  shake();
  Frames(30);  // 0.6 s: the first pair has ended, the second is falling
  // The first pair aims at 0 and is done by now, while the second is 0.2 s into its 0.3 s fall. A
  // positive gain shows that the first pair's end neither stops nor overrides the second.
  EXPECT_GT(gain.value, 0.0f);
  Frames(6);
  EXPECT_NEAR(gain.value, 0.0f, 1e-6f);
  EXPECT_EQ(Running(), 0);
}

// Mover adds 1 to x in each of the 60 frames, and the tween runs during the first 30 of them. If
// the tween wrote back a whole position saved at its start, x would fall short of 60.
TEST_F(TweenTest, HeightTweenLeavesTheOtherAxesToOthers) {
  engine::Transform& player = Object("player");
  player.gameObject().AddComponent<Mover>();
  player.SetPosition({0, 1, 7});
  engine::TweenHeight(player, -11.0f, 0.5f);
  Frames(60);
  EXPECT_NEAR(player.Position().x, 60.0f, 1e-4f);
  EXPECT_NEAR(player.Position().y, -11.0f, 1e-5f);
  EXPECT_NEAR(player.Position().z, 7.0f, 1e-5f);
}

// The parent's offset and scale tell the two spaces apart: (1, 2, 3) taken as a local position
// would put the child at (102, 4, 6) in the world.
TEST_F(TweenTest, PositionTweenMovesInWorldSpace) {
  engine::Transform& parent = Object("parent");
  parent.SetPosition({100, 0, 0});
  parent.SetLocalScale(Vec3(2));
  engine::Transform& child = Object("child", &parent);
  engine::TweenPosition(child, {1, 2, 3}, 0.25f);
  Frames(15);
  EXPECT_NEAR(glm::length(child.Position() - Vec3(1, 2, 3)), 0.0f, 1e-4f);
}

// Here start creates the tween with a plain end value and leaves SetRelative to the test body,
// while read picks the one component that expected refers to.
struct RelativeCase {
  std::string name;
  std::function<Tween(engine::Transform&)> start;
  std::function<float(const engine::Transform&)> read;
  float expected;
};

class Relative : public TweenTest, public testing::WithParamInterface<RelativeCase> {};

TEST_P(Relative, EndValueCountsFromTheStart) {
  engine::Transform& t = Object();
  t.SetPosition({1, 1, 1});
  t.SetLocalScale(Vec3(2));
  t.SetEulerAngles({0, 30, 0});
  // SetRelative is applied through the returned handle before the first frame, so the end is
  // already an offset when the tween begins to move.
  GetParam().start(t).SetRelative();
  Frames(30);
  EXPECT_NEAR(GetParam().read(t), GetParam().expected, 1e-3f);
}

// Each expected value is the start set in the test plus the offset: y 1 + 2 = 3, y 1 + 0.5 = 1.5,
// scale 2 + 1 = 3 and yaw 30 + 90 = 120. All durations are 0.5 s, the 30 frames the test runs, so
// the ease does not matter.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Relative,
    testing::Values(RelativeCase{"Position",
                                 [](auto& t) {
                                   return engine::TweenPosition(t, {0, 2, 0}, 0.5f);
                                 },
                                 [](auto& t) { return t.Position().y; }, 3.0f},
                    RelativeCase{"Height", [](auto& t) { return engine::TweenHeight(t, 0.5f, 0.5f); },
                                 [](auto& t) { return t.Position().y; }, 1.5f},
                    RelativeCase{"Scale", [](auto& t) { return engine::TweenScale(t, Vec3(1), 0.5f); },
                                 [](auto& t) { return t.LocalScale().z; }, 3.0f},
                    RelativeCase{"Rotation",
                                 [](auto& t) {
                                   return engine::TweenRotation(t, {0, 90, 0}, 0.5f);
                                 },
                                 [](auto& t) { return YawOf(t); }, 120.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, RelativeValueTweenAddsToTheValueAtTheStart) {
  Gauge& gauge = MakeGauge();
  gauge.value = 5;
  // A negative offset counts down from the current value: 5 - 2 = 3.
  gauge.To(-2.0f, 0.5f).SetRelative();
  Frames(30);
  EXPECT_NEAR(gauge.value, 3.0f, 1e-5f);
}

// A setter carrying more than a pointer or two, as a barrier's swing carries its turn, is kept out of the
// record; it drives its value the same, and a second tween reuses its block.
TEST_F(TweenTest, SetterWithALargeCaptureDrivesItsValue) {
  Gauge& gauge = MakeGauge();
  // For a 90 degree turn w is the cosine of 45 degrees, so 2 * w * w is 1 and the setter stores v
  // unchanged. A damaged capture would show up as a wrong gauge value.
  const engine::Quat turn = engine::AngleAxis(90.0f, {0, 1, 0});
  // The 30 frames of one round finish its tween before the next begins. The start is the fixed 0,
  // not the gauge's value, so the second round reads 2 at half time; starting from the 2 left by
  // the first would give 3.
  for (float to : {2.0f, 4.0f}) {
    engine::TweenFloat(
        &gauge, 0.0f, to, [&gauge, turn](float v) { gauge.value = v * 2 * turn.w * turn.w; }, 0.5f)
        .SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(gauge.value, to / 2, 1e-4f);
    Frames(15);
    EXPECT_NEAR(gauge.value, to, 1e-4f);
  }
}

TEST_F(TweenTest, RotationTurnsTheShortestWay) {
  engine::Transform& t = Object();
  t.SetEulerAngles({0, 350, 0});
  // From 350 to 10 is 20 degrees forward through 360, so a quarter of the time gives 355.
  // Interpolating the plain numbers would turn 340 degrees back and read 265.
  engine::TweenRotation(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(YawOf(t), 355.0f, 1e-2f);
  Frames(15);
  // Adding half a turn moves the wrap away from the tested angle: 0 and 360 both become 180, and
  // small errors on either side stay within the tolerance.
  EXPECT_NEAR(std::fmod(YawOf(t) + 180.0f, 360.0f), 180.0f, 1e-2f);  // 0 or 360
  Frames(30);
  EXPECT_NEAR(YawOf(t), 10.0f, 1e-2f);
}

// A full spin of a flying piece's model: it passes 90, 180 and 270 degrees and ends where it began.
TEST_F(TweenTest, LocalAxisTurnMayPassAFullCircle) {
  engine::Transform& parent = Object("piece");
  parent.SetEulerAngles({0, 90, 0});
  engine::Transform& model = Object("model", &parent);
  model.SetLocalEulerAngles({30, 0, 0});
  const engine::Quat start = model.LocalRotation();
  // A 360 degree turn ends in the orientation it started from, so blending between two end
  // rotations would not move at all. The quarter checks below prove that the angle itself is being
  // tweened.
  engine::TweenLocalRotateAxis(model, {0, 0, 1}, 360.0f, 1.0f).SetEase(Ease::Linear);
  for (float degrees : {90.0f, 180.0f, 270.0f}) {
    Frames(15);
    // Multiplying on the right turns about the model's own tilted axis, not the parent's.
    const engine::Quat expected = start * engine::AngleAxis(degrees, {0, 0, 1});
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1. The
    // sign can flip on a full circle, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(model.LocalRotation(), expected)), 1.0f, 1e-5f) << degrees;
  }
  Frames(15);
  EXPECT_NEAR(std::abs(glm::dot(model.LocalRotation(), start)), 1.0f, 1e-5f);
}

// The gauge starts at (1, 0, 0, 0), so halfway to white red stays at 1 while green and alpha reach
// 0.5.
TEST_F(TweenTest, ColourTweenGoesThroughGetterAndSetter) {
  Gauge& label = MakeGauge();
  engine::TweenColor(
      &label, [&label] { return label.color; }, [&label](engine::Color c) { label.color = c; },
      engine::Color{1, 1, 1, 1}, 0.5f)
      .SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(label.color.r, 1.0f, 1e-5f);
  EXPECT_NEAR(label.color.g, 0.5f, 1e-5f);
  EXPECT_NEAR(label.color.a, 0.5f, 1e-5f);
  Frames(15);
  EXPECT_EQ(label.color, (engine::Color{1, 1, 1, 1}));
}

// From 0.8, start + (end - start) in floats lands one step off -7.86811781 (at -7.86811733).
TEST_F(TweenTest, EndsExactlyOnItsEndValue) {
  constexpr float kFrom = 0.8f;
  constexpr float kTo = -7.86811781f;
  // Both functions get all three possible targets, and each case uses the one it needs.
  struct Case {
    const char* name;
    std::function<void(engine::Transform&, Gauge&, Vec3&)> start;
    std::function<float(engine::Transform&, Gauge&, Vec3&)> read;
  };
  const Case cases[] = {
      {"Float", [](auto&, Gauge& g, auto&) { g.To(kTo, 0.5f); },
       [](auto&, Gauge& g, auto&) { return g.value; }},
      {"Vec3",
       [](auto&, Gauge& g, Vec3& v) {
         engine::TweenVec3(
             &g, [&v] { return v; }, [&v](Vec3 to) { v = to; }, Vec3(kTo), 0.5f);
       },
       [](auto&, auto&, Vec3& v) { return v.y; }},
      {"Position", [](engine::Transform& t, auto&, auto&) { engine::TweenPosition(t, Vec3(kTo), 0.5f); },
       [](engine::Transform& t, auto&, auto&) { return t.Position().z; }},
      {"Height", [](engine::Transform& t, auto&, auto&) { engine::TweenHeight(t, kTo, 0.5f); },
       [](engine::Transform& t, auto&, auto&) { return t.Position().y; }},
      {"Scale", [](engine::Transform& t, auto&, auto&) { engine::TweenScale(t, Vec3(kTo), 0.5f); },
       [](engine::Transform& t, auto&, auto&) { return t.LocalScale().x; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform& t = Object();
    t.SetPosition(Vec3(kFrom));
    t.SetLocalScale(Vec3(kFrom));
    Gauge& gauge = MakeGauge();
    gauge.value = kFrom;
    Vec3 vector(kFrom);
    c.start(t, gauge, vector);
    // The tweens last 30 frames. The ten spare ones make sure each has ended before vector, which
    // a setter holds by reference, leaves scope.
    Frames(40);
    // Exact equality is the point here: a tolerance would hide the one-step error of the
    // interpolation.
    EXPECT_EQ(c.read(t, gauge, vector), kTo);
  }
}

struct EaseCase {
  Ease ease;  // of a 0 -> 1 tween over 1 s, read at 0.5 s
  float half;
};

class Eased : public TweenTest, public testing::WithParamInterface<EaseCase> {};

TEST_P(Eased, ValueFollowsTheEase) {
  float value = 0;
  Tween tween = engine::TweenFloat(
      nullptr, 0.0f, 1.0f, [&](float v) { value = v; }, 1.0f);
  // The default case leaves the ease unset, so it checks what a tween does when nobody chooses
  // one.
  if (GetParam().ease != engine::kDefaultEase) tween.SetEase(GetParam().ease);
  Frames(30);
  EXPECT_NEAR(value, GetParam().half, 1e-4f);
}

// At half time InQuad gives 0.5 * 0.5 = 0.25, and the default gives 0.75. OutBack is already past
// its end at 1.0877, so a setter must accept values beyond the end value.
INSTANTIATE_TEST_SUITE_P(Eases, Eased,
                         testing::Values(EaseCase{engine::kDefaultEase, 0.75f}, EaseCase{Ease::Linear, 0.5f},
                                         EaseCase{Ease::OutBack, 1.0877f}, EaseCase{Ease::InQuad, 0.25f}),
                         [](const auto& c) { return std::string(engine::EaseName(c.param.ease)); });

}  // namespace
}  // namespace tween_test
