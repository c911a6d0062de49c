/*
 * Feeds WebFramePacer invented time stamps in milliseconds and checks which ticks run a frame and
 * what frame time, in seconds, they get. Play simulates a screen at a steady rate and sums up the
 * frames; the tests use it for rates from 30 to 240 Hz and as the lead-in to a stall or a restart.
 */
#include "app/web/WebFramePacer.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace {

struct Ticks {
  int frames = 0;
  float shortest = 1;
  float longest = 0;
};

// Animation frames at `hertz` for `seconds`, with the browser's time stamps wobbling by a few tenths of a ms.
Ticks Play(WebFramePacer& pacer, double hertz, double seconds, double start = 0) {
  Ticks run;
  const int ticks = static_cast<int>(hertz * seconds);
  for (int i = 0; i < ticks; ++i) {
    // Shifts the stamps by -0.3, 0 and 0.3 ms in turn, so neighbours are up to 0.6 ms closer than
    // the rate says.
    const double wobble = (i % 3 - 1) * 0.3;
    float frameTime = 0;
    if (!pacer.Tick(start + i * 1000 / hertz + wobble, &frameTime)) continue;
    ++run.frames;
    // The first frame's time is left out of the shortest, though it counts for the longest.
    if (run.frames > 1) run.shortest = std::min(run.shortest, frameTime);
    run.longest = std::max(run.longest, frameTime);
  }
  return run;
}

struct RateCase {
  double hertz;
  int framesPerSecond;
};

class WebFramePacerRates : public ::testing::TestWithParam<RateCase> {};

TEST_P(WebFramePacerRates, RunsAtMostSixtyFramesASecond) {
  WebFramePacer pacer;
  const Ticks run = Play(pacer, GetParam().hertz, 10);
  // Two percent either way: 600 frames give or take 12 at 60 a second, 300 give or take 6 at 30.
  EXPECT_NEAR(run.frames, GetParam().framesPerSecond * 10, GetParam().framesPerSecond * 10 / 50);
  EXPECT_LE(run.longest, 1.0f / 20);
  // Nine tenths of a refresh leaves room for the wobble: 15 ms at 60 Hz.
  EXPECT_GE(run.shortest, 1.0f / GetParam().hertz * 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Screens, WebFramePacerRates,
                         ::testing::Values(RateCase{30, 30}, RateCase{60, 60}, RateCase{90, 60},
                                           RateCase{120, 60}, RateCase{144, 60}, RateCase{240, 60}),
                         [](const auto& c) { return testing_support::Name(c.param.hertz, "Hz"); });

TEST(WebFramePacer, AStallIsOnePlainFrameAndNoCatchUp) {
  WebFramePacer pacer;
  Play(pacer, 60, 1);
  float frameTime = 0;
  // The last stamp played was near 984 ms, so this is a gap of about three seconds.
  ASSERT_TRUE(pacer.Tick(1000 + 3000, &frameTime));
  EXPECT_FLOAT_EQ(frameTime, 1.0f / 60);
  // Goes on one refresh after the stall's stamp of 4000 ms.
  const Ticks after = Play(pacer, 60, 1, 4000 + 1000.0 / 60);
  EXPECT_NEAR(after.frames, 60, 1);
}

TEST(WebFramePacer, AfterRestartTheNextFrameIsPlain) {
  WebFramePacer pacer;
  Play(pacer, 60, 1);
  pacer.Restart();
  float frameTime = 0;
  // About 66 ms after the last stamp, yet the frame time must be a plain sixtieth.
  ASSERT_TRUE(pacer.Tick(1000 + 50, &frameTime));
  EXPECT_FLOAT_EQ(frameTime, 1.0f / 60);
  ASSERT_TRUE(pacer.Tick(1000 + 50 + 1000.0 / 60, &frameTime));
  EXPECT_NEAR(frameTime, 1.0f / 60, 1e-4f);
}

}  // namespace
