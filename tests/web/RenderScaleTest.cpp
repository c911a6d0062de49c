#include "app/web/RenderScale.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr double kRefreshMs = 1000.0 / 60;

// A screen at 60 Hz whose frame takes `drawMs(ratio)`: a frame that does not fit in a refresh waits for the
// next one. Plays `seconds` and tells the ratios seen.
struct Played {
  float lowest = 100, highest = 0, last = 0;
  int changes = 0;
  int framesAtLast = 0;
};

Played Play(RenderScale& scale, double seconds, const std::function<double(float)>& drawMs) {
  Played run;
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    const double refreshes = std::max(1.0, std::ceil(drawMs(scale.Ratio()) / kRefreshMs));
    if (scale.Frame(refreshes * kRefreshMs + (i % 3 - 1) * 0.4)) ++run.changes;
    run.lowest = std::min(run.lowest, scale.Ratio());
    run.highest = std::max(run.highest, scale.Ratio());
    run.framesAtLast = scale.Ratio() == run.last ? run.framesAtLast + 1 : 1;
    run.last = scale.Ratio();
  }
  return run;
}

struct Case {
  const char* name;
  float device, start;
  double msPerSquaredRatio;  // the drawing's cost grows with the pixels
  float settlesAt, lowest, highest;
};

class RenderScaleCases : public ::testing::TestWithParam<Case> {};

TEST_P(RenderScaleCases, SettlesAtTheSharpestRatioThatKeepsTheRefresh) {
  const Case& c = GetParam();
  RenderScale scale(c.device, c.start);
  const Played run = Play(scale, 60, [&](float ratio) { return c.msPerSquaredRatio * ratio * ratio; });
  EXPECT_NEAR(run.last, c.settlesAt, 0.01f);
  EXPECT_NEAR(run.lowest, c.lowest, 0.01f);
  EXPECT_NEAR(run.highest, c.highest, 0.01f);
  EXPECT_LE(run.changes, 8) << "it swings";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RenderScaleCases,
    ::testing::Values(
        // A fast phone: up from the start to every pixel of the screen, and stays.
        Case{"fast", 3, 2, 1.0, 3, 2, 3},
        // Too slow even at the floor: down to the floor, and stays.
        Case{"slow", 3, 2, 30.0, RenderScale::kFloor, RenderScale::kFloor, 2},
        // In between: 2 misses (7 * 4 = 28 ms), 1.7 misses (20.2 ms), 1.445 keeps (14.6 ms).
        Case{"between", 3, 2, 7.0, 1.445f, 1.445f, 2},
        // A screen of one pixel per CSS pixel is at the floor already.
        Case{"one to one", 1, 2, 30.0, 1, 1, 1}),
    [](const ::testing::TestParamInfo<Case>& test) {
      std::string name = test.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(RenderScaleTest, ARatioThatMissedStaysOutOfReachForAWhile) {
  RenderScale scale(3, 2);
  int above = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    const float ratio = scale.Ratio();
    scale.Frame(ratio > 1.5f ? 2 * kRefreshMs : kRefreshMs);
    if (scale.Ratio() > 1.5f) ++above;
  }
  // Twenty seconds out of reach after each miss: at most a few tries a minute, each ended within frames.
  EXPECT_LT(above, 60 * 4);
}

TEST(RenderScaleTest, MissesThatFewerPixelsDoNotMendKeepThePixels) {
  // A busy machine: one frame in twelve misses its refresh, however few pixels are drawn.
  RenderScale scale(3, 2);
  float lowest = 2;
  for (int i = 0; i < 60 * 60; ++i) {
    scale.Frame(i % 12 == 0 ? 2 * kRefreshMs : kRefreshMs);
    lowest = std::min(lowest, scale.Ratio());
  }
  EXPECT_EQ(scale.Ratio(), 2);
  EXPECT_GE(lowest, 2 * RenderScale::kStep - 0.001f) << "one step down tried, and taken back";
}

TEST(RenderScaleTest, TheGapOfAHiddenPageIsNoMissedRefresh) {
  RenderScale scale(3, 2);
  Play(scale, 1, [](float) { return 5.0; });
  const float before = scale.Ratio();
  for (int i = 0; i < 5; ++i) {
    scale.Restart();
    scale.Frame(5000);
  }
  EXPECT_EQ(scale.Ratio(), before);
}

}  // namespace
