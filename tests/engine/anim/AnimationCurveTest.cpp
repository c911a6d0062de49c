/*
 * Checks curves made of keys joined by cubic Hermite segments. A table of curves, times and
 * expected values covers the shapes and the edges, and separate tests cover key order and a time
 * that is not a number. Keys are written as time, value, arriving tangent and leaving tangent.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace engine {
namespace {

// Rises from 0 to 1 arriving steeply, then falls back to 0 flat.
AnimationCurve Hump() {
  return AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}, {2, 0, 0, 0}});
}

struct CurveCase {
  std::string name;
  AnimationCurve curve;
  float time;
  float expected;
};

class CurveEvaluation : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, GivesTheHermiteValue) {
  EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

const float kInfinity = std::numeric_limits<float>::infinity();

// At the middle of a one second segment the tangents weigh 1/8 and -1/8, so Hump gives 0.5 - 2/8 =
// 0.25 at 0.5 and 0.5 + 2/8 = 0.75 at 1.5. An infinite tangent has no finite Hermite value, so the
// segment holds its first key's value, still 1 at 0.9.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEvaluation,
    testing::Values(
        CurveCase{"LinearQuarter", AnimationCurve::Linear(0, 0, 1, 2), 0.25f, 0.5f},
        CurveCase{"LinearMiddle", AnimationCurve::Linear(2, 10, 4, 20), 3.0f, 15.0f},
        CurveCase{"EaseInOutQuarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"EaseInOutMiddle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveCase{"EaseInOutThreeQuarters", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.75f, 0.84375f},
        CurveCase{"TangentsShapeFirstSegment", Hump(), 0.5f, 0.25f},
        CurveCase{"TangentsShapeSecondSegment", Hump(), 1.5f, 0.75f},
        CurveCase{"HitsAKeyExactly", Hump(), 1.0f, 1.0f},
        CurveCase{"HoldsFirstValueBefore", AnimationCurve::Linear(1, 3, 2, 5), -4.0f, 3.0f},
        CurveCase{"HoldsLastValueAfter", AnimationCurve::Linear(1, 3, 2, 5), 9.0f, 5.0f},
        CurveCase{"InfiniteTangentSteps", AnimationCurve({{0, 1, 0, kInfinity}, {1, 4, 0, 0}}), 0.9f, 1.0f},
        CurveCase{"NoKeysIsZero", AnimationCurve(), 0.5f, 0.0f},
        CurveCase{"OneKeyHoldsEverywhere", AnimationCurve({{3, 7, 1, 1}}), -1.0f, 7.0f}),
    [](const auto& test) { return test.param.name; });

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
  // The keys are handed over out of order and the last one belongs between them, so both the
  // constructor and AddKey have to sort.
  AnimationCurve curve({{2, 0, 0, 0}, {0, 0, 0, 0}});
  curve.AddKey({1, 1, 2, 2});
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_EQ(curve.Keys()[0].time, 0.0f);
  EXPECT_EQ(curve.Keys()[1].time, 1.0f);
  EXPECT_EQ(curve.Keys()[2].time, 2.0f);
  EXPECT_NEAR(curve.Evaluate(0.5f), Hump().Evaluate(0.5f), 1e-6f);
}

TEST(AnimationCurve, NotANumberTimeGivesTheFirstValue) {
  // Comparisons with NaN are false, so a search for the segment cannot be relied on to place it.
  EXPECT_EQ(AnimationCurve::Linear(0, 2, 1, 3).Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
}

}  // namespace
}  // namespace engine
