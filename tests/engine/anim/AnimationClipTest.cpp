/*
 * Checks how a clip turns a time into bone poses. A clip holds tracks named after bones; Bind
 * matches them to a rig's bone names, and Sample needs that binding to write into the pose at the
 * right index. LocalTime is tested separately, as it decides where looping and one-shot clips are
 * read. Most expected values are worked out by hand from the keys, while the looping test compares
 * with std::fmod.
 */
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "engine/anim/Yaw.h"

namespace engine {
namespace {

using test::Yaw;
using test::YawOf;

// A one-second clip: "arm" rises 2 units and turns 90 degrees; "leg" only turns; "tail" is not in the rig.
std::unique_ptr<AnimationClip> MakeClip(bool loop) {
  auto clip = std::make_unique<AnimationClip>("wave", 1.0f, loop);
  BoneTrack& arm = clip->Track("arm");
  arm.positions = {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}};
  arm.rotations = {{0.0f, Yaw(0)}, {1.0f, Yaw(90)}};
  // The last key is at 0.5 in a clip of one second, so the second half shows the leg holding its
  // last rotation.
  clip->Track("leg").rotations = {{0.0f, Yaw(-40)}, {0.5f, Yaw(40)}};
  clip->Track("tail").positions = {{0.0f, {9, 9, 9}}};
  return clip;
}

const std::vector<std::string> kRig{"root", "leg", "arm"};

TEST(AnimationClip, BindsTracksToTheRigByName) {
  // The result has one entry per track, in the order the tracks were made: arm is bone 2 of the
  // rig, leg is bone 1, and tail has no bone and gives -1.
  EXPECT_EQ(MakeClip(true)->Bind(kRig), (std::vector<int>{2, 1, -1}));
}

TEST(AnimationClip, SamplesKeysBetweenAndBeyondThemIntoThePose) {
  const auto clip = MakeClip(false);
  const std::vector<int> binding = clip->Bind(kRig);
  struct Case {
    float time;
    float armHeight;
    float armYaw;
    float legYaw;
  };
  // At 0.25 the arm is a quarter of the way, at height 0.5 and yaw 22.5, while the leg is halfway
  // from -40 to 40 and so at 0. From 0.5 on the leg stays at 40.
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f, -40.0f},  {0.25f, 0.5f, 22.5f, 0.0f}, {0.5f, 1.0f, 45.0f, 40.0f},
      {0.75f, 1.5f, 67.5f, 40.0f}, {3.0f, 2.0f, 90.0f, 40.0f},  // held at the end, not looping
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // A new pose for each case starts with its flags clear, so a flag found set was set by this
    // Sample.
    Pose pose(kRig.size());
    clip->Sample(c.time, binding, pose);
    EXPECT_FALSE(pose[0].hasPosition || pose[0].hasRotation);  // "root" has no track
    EXPECT_TRUE(pose[2].hasPosition && pose[2].hasRotation);
    EXPECT_NEAR(pose[2].position.y, c.armHeight, 1e-4f);
    EXPECT_NEAR(YawOf(pose[2].rotation), c.armYaw, 1e-2f);
    EXPECT_FALSE(pose[1].hasPosition);
    EXPECT_NEAR(YawOf(pose[1].rotation), c.legYaw, 1e-2f);
  }
}

TEST(AnimationClip, LoopingWrapsTimeAndOneShotHoldsIt) {
  struct Case {
    bool loop;
    float time;
    float local;
  };
  // Looping time stays within the clip even before zero, so -0.25 becomes 0.75, while a one-shot
  // is clamped to 0 and 1.
  const Case cases[] = {{true, 0.25f, 0.25f},  {true, 1.25f, 0.25f},  {true, 7.5f, 0.5f},
                        {true, -0.25f, 0.75f}, {false, 0.25f, 0.25f}, {false, 1.25f, 1.0f},
                        {false, -1.0f, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(MakeClip(c.loop)->LocalTime(c.time), c.local, 1e-5f) << c.time;
  // A clip of no length has nothing to wrap around, and its time must come out as 0 rather than
  // the NaN that a remainder by zero gives.
  EXPECT_EQ(AnimationClip("empty", 0.0f, true).LocalTime(3.0f), 0.0f);
}

// A looping clip's time is the library remainder to the bit, also at whole turns, far along the clock, and
// past where a float quotient stops being whole.
TEST(AnimationClip, LoopingTimeIsTheExactRemainder) {
  const float lengths[] = {1.0f, 0.7f, 1.0f / 3.0f, 2.5e-3f};
  const float times[] = {0.0f, -0.0f, 0.1f, 2.1f, -2.1f, 1e6f + 0.3f, 3e7f, 1e30f, -1e30f, 1e-40f};
  for (const float length : lengths) {
    const AnimationClip clip("loop", length, true);
    for (const float time : times) {
      for (const float t : {time, 3.0f * length, -2.0f * length}) {
        const float r = std::fmod(t, length);
        // The remainder takes the sign of the time, so a negative one is moved up by one length:
        // -2.1 in a clip of length 1 leaves about -0.1 and becomes 0.9.
        const float expected = r < 0.0f ? r + length : r;
        const float local = clip.LocalTime(t);
        // Comparing bytes also tells -0.0 from 0.0, which == treats as equal. A time of -2 lengths
        // can leave a remainder of -0.0, and that sign must survive.
        EXPECT_EQ(std::memcmp(&local, &expected, sizeof(float)), 0) << t << " in " << length;
      }
    }
  }
}

TEST(AnimationClip, RotationKeysOfOppositeSignTurnTheShortWay) {
  AnimationClip clip("turn", 1.0f, false);
  clip.Track("arm").rotations = {{0.0f, Yaw(10)}, {1.0f, -Yaw(30)}};  // -q is the same rotation as q
  Pose pose(kRig.size());
  clip.Sample(0.5f, clip.Bind(kRig), pose);
  const float yaw = YawOf(pose[2].rotation);
  // Halfway between 10 and 30 degrees is 20. Blending without minding the opposite sign would go
  // the long way round and miss it.
  EXPECT_NEAR(yaw, 20.0f, 1e-2f);
}

TEST(AnimationClip, ATrackWithoutKeysLeavesTheBoneAlone) {
  AnimationClip clip("still", 1.0f, true);
  // Asking for the track creates it, so the bone is bound but has no keys to sample; the flags
  // must stay clear.
  clip.Track("arm");
  Pose pose(kRig.size());
  clip.Sample(0.5f, clip.Bind(kRig), pose);
  EXPECT_FALSE(pose[2].hasPosition || pose[2].hasRotation);
}

}  // namespace
}  // namespace engine
