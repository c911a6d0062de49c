/*
 * Feeds poses frame by frame into a record that estimates the period of a motion and foresees
 * later poses from it. The motions are pure functions of the frame number, so the same function
 * that fills the record also gives the expected future pose.
 */
#include "autoplay/MotionRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::Mat4;

Mat4 At(float x, float turn = 0) {
  return glm::rotate(glm::translate(Mat4(1), {x, 0, 0}), turn, {0, 1, 0});
}

// A block sliding over two units in 60 frames, resting 30 frames at each end: 180 frames a cycle.
Mat4 Slide(int frame) {
  const int t = frame % 180;
  if (t < 60) return At(2.0f * static_cast<float>(t) / 60);
  if (t < 90) return At(2);
  if (t < 150) return At(2 - 2.0f * static_cast<float>(t - 90) / 60);
  return At(0);
}

// The step between frames keeps growing, so no stretch matches an earlier one.
Mat4 Drift(int frame) {
  return At(0.01f * static_cast<float>(frame) * static_cast<float>(frame));
}

Mat4 Spin(int frame) {
  return At(0, 0.05f * static_cast<float>(frame));
}

struct Case {
  const char* what;
  std::function<Mat4(int)> motion;
  int frames;
  int period;
};

TEST(MotionRecord, FindsTheCycleOfARepeatingMotion) {
  // The spin turns 0.05 radians a frame, so a full turn takes 2 pi / 0.05 = 125.7 frames, hence
  // 126. Period 0 stands for no cycle found.
  const Case cases[] = {
      {"a slide with rests", Slide, 400, 180},
      {"a steady spin", Spin, 300, 126},
      {"less than a cycle and a second seen", Slide, 200, 0},
      {"a motion that never repeats", Drift, 400, 0},
  };
  for (const Case& c : cases) {
    MotionRecord record(600);
    for (int frame = 0; frame < c.frames; ++frame) {
      record.Add(c.motion(frame));
      // Estimating along the way as well shows that early guesses from little data do not spoil
      // the final one.
      if (frame % 30 == 0) record.Estimate();
    }
    record.Estimate();
    EXPECT_NEAR(record.Period(), c.period, 1) << c.what;
  }
}

TEST(MotionRecord, ForeseesTheEndOfARestFromTheCycleBefore) {
  MotionRecord record(600);
  const int now = 89 + 180;  // the last frame of a rest at the far end
  for (int frame = 0; frame <= now; ++frame) record.Add(Slide(frame));
  record.Estimate();
  ASSERT_EQ(record.Period(), 180);
  // Frame 269 is 89 within its cycle. Looking 15 ahead gives 104, already sliding back at x =
  // 1.53, and 80 ahead gives 169, at rest at 0.
  for (int ahead : {0, 15, 45, 80}) {
    Mat4 pose;
    ASSERT_TRUE(record.Ahead(ahead, pose));
    EXPECT_NEAR(pose[3].x, Slide(now + ahead)[3].x, 1e-4) << ahead;
  }
}

}  // namespace
