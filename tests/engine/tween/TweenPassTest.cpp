// What a setter may do to the update pass that calls it: start tweens, so the pool grows and moves, while the
// pass still has tweens to walk.
#include <vector>

#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Ease;
using engine::TweenFloat;

TEST_F(TweenTest, SetterThatStartsTweensLeavesTheRestOfThePassInStep) {
  int spawnedUpdates = 0;
  TweenFloat(
      nullptr, 0.0f, 1.0f,
      [&spawnedUpdates](float) {
        int& count = spawnedUpdates;  // read before the starts: the setter moves with the pool it grows
        for (int i = 0; i < 40; ++i) {
          TweenFloat(
              nullptr, 0.0f, 1.0f, [&count](float) { ++count; }, 0.05f);
        }
      },
      1.0f);
  std::vector<float> values(64, -1.0f);
  for (float& value : values) {
    TweenFloat(
        nullptr, 0.0f, 1.0f, [&value](float v) { value = v; }, 1.0f)
        .SetEase(Ease::Linear);
  }
  Frames(30);
  for (const float value : values) EXPECT_NEAR(value, 0.5f, 1e-5f);
  // Each frame's forty begin with the next frame and end in its third: the batches of frames 1 to 27 update
  // three times, those of frames 28 and 29 twice and once.
  EXPECT_EQ(spawnedUpdates, 40 * (3 * 27 + 2 + 1));
}

}  // namespace
}  // namespace tween_test
