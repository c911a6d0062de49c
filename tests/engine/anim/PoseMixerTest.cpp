/*
 * Checks how weighted clip poses are blended. Each test hands the mixer a rest pose with Begin,
 * adds clip poses with their weights, and reads the pose that Finish writes. The rotations all
 * turn about one axis, so an expected result can be given as a position and a yaw in degrees.
 */
#include "engine/anim/PoseMixer.h"

#include <gtest/gtest.h>

#include "engine/anim/Yaw.h"

namespace engine {
namespace {

using test::Yaw;
using test::YawOf;

Pose OneBone(Vec3 position, float yaw) {
  Pose pose(1);
  pose[0] = {position, Yaw(yaw), true, true};
  return pose;
}

TEST(PoseMixer, BlendsByWeightAndFillsWhatIsLeftWithTheRestPose) {
  const Pose rest = OneBone({0, 0, 0}, 0);
  const Pose a = OneBone({4, 0, 0}, 40);
  const Pose b = OneBone({0, 8, 0}, 80);
  struct Case {
    float weightA;
    float weightB;
    Vec3 position;
    float yaw;
  };
  // For weights 0.25 and 0.75, x is 4 * 0.25 = 1, y is 8 * 0.75 = 6 and the yaw is 40 * 0.25 + 80
  // * 0.75 = 70.
  const Case cases[] = {
      {1.0f, 0.0f, {4, 0, 0}, 40},   {0.0f, 1.0f, {0, 8, 0}, 80}, {0.5f, 0.5f, {2, 4, 0}, 60},
      {0.25f, 0.75f, {1, 6, 0}, 70}, {0.5f, 0.0f, {2, 0, 0}, 20},  // half faded in from rest
      {0.0f, 0.0f, {0, 0, 0}, 0},                                  // nothing playing
      {1.0f, 1.0f, {2, 4, 0}, 60},                                 // over-full weights are normalised
  };
  PoseMixer mixer;
  Pose out;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weightA << " " << c.weightB);
    mixer.Begin(rest);
    mixer.Add(a, c.weightA);
    mixer.Add(b, c.weightB);
    mixer.Finish(out);
    EXPECT_NEAR(out[0].position.x, c.position.x, 1e-4f);
    EXPECT_NEAR(out[0].position.y, c.position.y, 1e-4f);
    EXPECT_NEAR(YawOf(out[0].rotation), c.yaw, 0.5f);
    EXPECT_NEAR(glm::length(out[0].rotation), 1.0f, 1e-5f);
  }
}

TEST(PoseMixer, AChannelOnlyOneClipSetsBlendsThatClipWithRest) {
  Pose rest(2);
  rest[0] = {{0, 1, 0}, Yaw(0), true, true};
  rest[1] = {{5, 5, 5}, Yaw(10), true, true};
  Pose moves(2);  // sets the position of bone 0 only
  moves[0].position = {0, 3, 0};
  moves[0].hasPosition = true;
  Pose turns(2);  // sets the rotation of bone 0 only
  // The negated quaternion is the same 60 degree turn. Summed with rest without first matching
  // signs, it would come out near -150 degrees instead of 30.
  turns[0].rotation = -Yaw(60);
  turns[0].hasRotation = true;

  PoseMixer mixer;
  mixer.Begin(rest);
  mixer.Add(moves, 0.5f);
  mixer.Add(turns, 0.5f);
  Pose out;
  mixer.Finish(out);
  // The other clip sets no position, so its weight must not count here: 3 * 0.5 plus rest 1 * 0.5
  // gives 2.
  EXPECT_NEAR(out[0].position.y, 2.0f, 1e-4f);
  EXPECT_NEAR(YawOf(out[0].rotation), 30.0f, 0.5f);
  EXPECT_NEAR(out[1].position.x, 5.0f, 1e-5f);  // untouched bones keep their rest pose
  EXPECT_NEAR(YawOf(out[1].rotation), 10.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
