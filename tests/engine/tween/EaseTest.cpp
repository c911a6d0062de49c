/*
 * Checks the easing functions against a table of known values, and the lookup between eases and
 * their names. Each table row becomes one instance of the EaseTable tests, which sample the curve,
 * go past its ends and take the name there and back. The plain tests cover what the rows can't:
 * the table's size, the default, letter case, unknown names and values outside the enumeration.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  // Expected results at those points of progress; they may lie below 0 or above 1, as the Back and
  // Elastic curves overshoot.
  float quarter, half, threeQuarters;
};

// Values of the classic Penner equations at 1/4, 1/2 and 3/4 of the way.
const EaseCase kCases[] = {
    {Ease::Linear, 0.250000f, 0.500000f, 0.750000f},
    {Ease::InSine, 0.076120f, 0.292893f, 0.617317f},
    {Ease::OutSine, 0.382683f, 0.707107f, 0.923880f},
    {Ease::InOutSine, 0.146447f, 0.500000f, 0.853553f},
    {Ease::InQuad, 0.062500f, 0.250000f, 0.562500f},
    {Ease::OutQuad, 0.437500f, 0.750000f, 0.937500f},
    {Ease::InOutQuad, 0.125000f, 0.500000f, 0.875000f},
    {Ease::InCubic, 0.015625f, 0.125000f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875000f, 0.984375f},
    {Ease::InOutCubic, 0.062500f, 0.500000f, 0.937500f},
    {Ease::InQuart, 0.003906f, 0.062500f, 0.316406f},
    {Ease::OutQuart, 0.683594f, 0.937500f, 0.996094f},
    {Ease::InOutQuart, 0.031250f, 0.500000f, 0.968750f},
    {Ease::InQuint, 0.000977f, 0.031250f, 0.237305f},
    {Ease::OutQuint, 0.762695f, 0.968750f, 0.999023f},
    {Ease::InOutQuint, 0.015625f, 0.500000f, 0.984375f},
    {Ease::InExpo, 0.005524f, 0.031250f, 0.176777f},
    {Ease::OutExpo, 0.823223f, 0.968750f, 0.994476f},
    {Ease::InOutExpo, 0.015625f, 0.500000f, 0.984375f},
    {Ease::InCirc, 0.031754f, 0.133975f, 0.338562f},
    {Ease::OutCirc, 0.661438f, 0.866025f, 0.968246f},
    {Ease::InOutCirc, 0.066987f, 0.500000f, 0.933013f},
    {Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
    {Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},
    {Ease::InOutBack, -0.099682f, 0.500000f, 1.099682f},
    {Ease::InElastic, -0.005524f, -0.015625f, 0.088388f},
    {Ease::OutElastic, 0.911612f, 1.015625f, 1.005524f},
    {Ease::InOutElastic, 0.011969f, 0.500000f, 0.988031f},
    {Ease::InBounce, 0.027344f, 0.234375f, 0.527344f},
    {Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},
    {Ease::InOutBounce, 0.117188f, 0.500000f, 0.882812f},
};

class EaseTable : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, FollowsTheClassicCurve) {
  const EaseCase& c = GetParam();
  EXPECT_FLOAT_EQ(EaseAt(c.ease, 0.0f), 0.0f);
  EXPECT_NEAR(EaseAt(c.ease, 0.25f), c.quarter, 1e-5f);
  EXPECT_NEAR(EaseAt(c.ease, 0.5f), c.half, 1e-5f);
  EXPECT_NEAR(EaseAt(c.ease, 0.75f), c.threeQuarters, 1e-5f);
  EXPECT_NEAR(EaseAt(c.ease, 1.0f), 1.0f, 1e-6f);
}

TEST_P(EaseTable, HoldsItsEndsOutsideTheDuration) {
  const Ease ease = GetParam().ease;
  EXPECT_FLOAT_EQ(EaseAt(ease, -0.5f), EaseAt(ease, 0.0f));
  EXPECT_FLOAT_EQ(EaseAt(ease, 1.5f), EaseAt(ease, 1.0f));
}

TEST_P(EaseTable, IsFoundByItsName) {
  const Ease ease = GetParam().ease;
  // The lookup returns an optional, and an empty one equals no ease, so a name that isn't found
  // fails here as well.
  EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
}

// The ease's own name becomes the test's name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(All, EaseTable, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(EaseName(test.param.ease)); });

TEST(Ease, EveryEaseHasARow) {
  // A new ease that is counted in kEaseCount but has no row fails here, instead of going untested.
  EXPECT_EQ(std::size(kCases), static_cast<size_t>(kEaseCount));
}

TEST(Ease, DefaultIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Ease, NamesAreMatchedInAnyLetterCase) {
  EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("outBack"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("INOUTQUAD"), Ease::InOutQuad);
}

TEST(Ease, UnknownNamesAreNoEase) {
  // The whole name has to match: a prefix, an extra letter, a leading qualifier or a trailing
  // space is enough to find nothing.
  for (const char* name : {"", "Out", "OutBackk", "Ease.OutBack", "Linear "}) {
    EXPECT_EQ(EaseFromName(name), std::nullopt) << '"' << name << '"';
  }
}

TEST(Ease, AValueOutsideTheEnumerationActsLinear) {
  // Such a value has no row of its own, so both functions must fall back to Linear, where 0.3
  // comes back unchanged.
  const Ease bad = static_cast<Ease>(999);
  EXPECT_STREQ(EaseName(bad), "Linear");
  EXPECT_FLOAT_EQ(EaseAt(bad, 0.3f), 0.3f);
}

}  // namespace
}  // namespace engine
