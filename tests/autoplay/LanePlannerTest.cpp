/*
 * Checks a planner that picks a lane for every sample of a track from costs added per sample and
 * lane. Each test resets a planner, adds costs (positive to avoid, negative to seek), plans from a
 * sideways offset, then reads the chosen lanes back. The last test skips planning and checks only
 * how offsets map to lanes.
 */
#include "autoplay/LanePlanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kMiddle = LanePlanner::kLanes / 2;

LanePlanner Planner(int samples, int maxStep) {
  LanePlanner planner;
  planner.Reset(samples, 2.5f, maxStep);
  return planner;
}

TEST(LanePlanner, EmptyTrackKeepsTheLane) {
  LanePlanner planner = Planner(20, 3);
  EXPECT_FLOAT_EQ(planner.Plan(0.6f), planner.LaneOffset(planner.NearestLane(0.6f)));
  for (int sample = 0; sample < 20; ++sample) EXPECT_EQ(planner.PathLane(sample), planner.NearestLane(0.6f));
}

TEST(LanePlanner, GoesAroundAWallOnTheOpenSide) {
  LanePlanner planner = Planner(20, 2);
  // The wall leaves only lanes above 15 open at these samples. A single wall cell costs 1000, so a
  // path cost below that confirms none was crossed.
  for (int sample = 10; sample <= 12; ++sample)
    for (int lane = 0; lane <= 15; ++lane) planner.Add(sample, lane, 1000);
  planner.Plan(0);
  for (int sample = 10; sample <= 12; ++sample) EXPECT_GT(planner.PathLane(sample), 15) << sample;
  EXPECT_LT(planner.PathCost(), 1000);
}

struct RewardCase {
  int sample;
  int lane;
  bool reached;
};

// From the middle lane, one lane per sample: a reward seven lanes away is reachable from sample 7 on.
TEST(LanePlanner, TakesARewardOnlyWithinTheFingersReach) {
  // Seven steps from sample 0 reach seven lanes at sample 7, while sample 4 allows only four, so
  // that path stays in the middle.
  const RewardCase cases[] = {{8, kMiddle - 7, true}, {7, kMiddle + 7, true}, {4, kMiddle - 7, false}};
  for (const RewardCase& c : cases) {
    LanePlanner planner = Planner(20, 1);
    planner.Add(c.sample, c.lane, -100);
    planner.Plan(0);
    EXPECT_EQ(planner.PathLane(c.sample), c.reached ? c.lane : kMiddle) << c.sample << " " << c.lane;
  }
}

TEST(LanePlanner, AnswersTheLaneAtTheLeadSample) {
  LanePlanner planner = Planner(10, 4);
  // Lane 0 is the only free one at sample 1, so the answer is its offset, the edge at -2.5, rather
  // than the start at -2.0.
  for (int lane = 0; lane < LanePlanner::kLanes; ++lane)
    if (lane != 0) planner.Add(1, lane, 500);
  EXPECT_FLOAT_EQ(planner.Plan(-2.5f + 0.5f, 1), -2.5f);
}

// An item's touched lanes run from the first lane at or right of one offset to the last at or left of
// another, lanes' own offsets and offsets off the track included.
TEST(LanePlanner, FindsTheLanesOnEitherSideOfAnOffset) {
  for (const float halfWidth : {2.5f, 1.7f}) {
    LanePlanner planner;
    planner.Reset(4, halfWidth, 2);
    std::vector<float> offsets;
    for (int lane = 0; lane < LanePlanner::kLanes; ++lane) {
      const float at = planner.LaneOffset(lane);
      // The closest floats on either side of a lane's offset show a rounding slip that 0.01 would
      // hide.
      offsets.insert(offsets.end(), {at, std::nextafter(at, -10.0f), std::nextafter(at, 10.0f), at + 0.01f});
    }
    offsets.insert(offsets.end(), {-9, 9, -halfWidth - 0.3f, halfWidth + 0.3f, std::nanf("")});
    for (const float offset : offsets) {
      // A plain scan gives the expected lanes. Past the right edge first ends at kLanes, past the
      // left edge last ends at -1. Comparisons with NaN are false, so neither loop moves and the
      // full range is expected.
      int first = 0;
      while (first < LanePlanner::kLanes && planner.LaneOffset(first) < offset) ++first;
      int last = LanePlanner::kLanes - 1;
      while (last >= 0 && offset < planner.LaneOffset(last)) --last;
      EXPECT_EQ(planner.FirstLaneFrom(offset), first) << halfWidth << " " << offset;
      EXPECT_EQ(planner.LastLaneTo(offset), last) << halfWidth << " " << offset;
    }
  }
}

}  // namespace
