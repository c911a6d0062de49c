/*
 * Samples a bone's keys by bracketing the time between two of them and blending their values by
 * the bracket's fraction.
 */
#include "engine/anim/BoneTrack.h"

#include "engine/anim/RotationArc.h"

namespace engine {

Vec3 BoneTrack::PositionAt(float time) const {
  if (positions.empty()) return Vec3(0.0f);
  return PositionBetween(BracketAt(positions, NextKey(positions, time), time));
}

Quat BoneTrack::RotationAt(float time) const {
  // No keys give the identity rotation, w first.
  if (rotations.empty()) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  const auto [before, after, t] = BracketAt(rotations, NextKey(rotations, time), time);
  return glm::normalize(RotationArc(before->value, after->value).At(t));
}

}  // namespace engine
