/*
 * Feeds the rate label frames of known length and checks the whole number it shows, cut off rather
 * than rounded, as with 1 / 0.03 = 33.3 giving 33.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "game/ui/FPSCounter.h"
#include "support/CaseNames.h"

namespace {

struct RateCase {
  float frameTime;
  const char* shown;
};

class FPSCounterTest : public testing::TestWithParam<RateCase> {};

TEST_P(FPSCounterTest, ShowsTheTruncatedRateOfTheLastRealFrame) {
  ui_fixture::UiScene s("fps");
  engine::UIText* text = s.AddText("fps", s.canvas);
  text->gameObject().AddComponent<FPSCounter>();
  // This first frame shows 2, which the 0 s case must leave standing. Slowed time must not count:
  // 0.25 s gives 4, not 16.
  s.scene.Frame(0.5f);
  engine::Time::SetTimeScale(0.25f);
  s.scene.Frame(GetParam().frameTime);
  EXPECT_EQ(text->Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rates, FPSCounterTest,
                         testing::Values(RateCase{0.25f, "4"}, RateCase{0.03f, "33"}, RateCase{0.5f, "2"},
                                         RateCase{2.0f, "0"}, RateCase{0.0f, "2"}),
                         [](const auto& c) {
                           return testing_support::Name("Frame", c.param.frameTime, "s");
                         });

}  // namespace
