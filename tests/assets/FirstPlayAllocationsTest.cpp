#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bench/support/LevelRun.h"
#include "support/AllocationCounter.h"
#include "support/CaseNames.h"

namespace {

struct SteadyCount {
  int frames = 0;      // frames of play that made, destroyed, activated and deactivated nothing
  int allocating = 0;  // of them, frames that allocated
  long allocations = 0;
};

class FirstPlay : public testing::TestWithParam<int> {};

// A shipped level played once by the autoplay driver, as a player's first play of it after the game
// starts: the pools the level needs are sized when it is built, so a frame that makes no object allocates
// nothing, not even the first time a barrier swings, a board is crossed or a sound plays.
TEST_P(FirstPlay, AllocatesNothingInFramesThatMakeNoObject) {
  if (!testing_support::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted under ASan";
  bench::LevelRun run(HEADSTART_ASSETS_DIR, GetParam() - 1);
  ASSERT_EQ(run.Error(), "");
  SteadyCount steady;
  uint64_t signature = 0;
  long before = 0;
  testing_support::AllocationCounter counter;
  const bench::LevelRun::Play play = run.PlayLevel([&](bool after) {
    if (!after) {
      signature = run.Signature();
      before = counter.Allocations();
      return;
    }
    const long allocations = counter.Allocations() - before;
    if (run.Signature() != signature) return;
    ++steady.frames;
    steady.allocating += allocations > 0;
    steady.allocations += allocations;
  });
  ASSERT_EQ(play.problem, "");
  EXPECT_TRUE(play.won);
  EXPECT_GT(steady.frames, play.frames / 2);
  EXPECT_EQ(steady.allocations, 0) << "in " << steady.allocating << " of " << steady.frames
                                   << " steady frames";
}

// Every shipped level.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, FirstPlay, testing::Range(1, 21),
                         [](const auto& c) { return testing_support::Name("Level", c.param); });

}  // namespace
