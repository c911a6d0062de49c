#pragma once

#include <string>
#include <vector>

#include "engine/anim/KeyBracket.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

struct PositionKey {
  float time = 0.0f;
  Vec3 value{0.0f};
  void VisitFields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
  }
};

struct RotationKey {
  float time = 0.0f;
  Quat value{1.0f, 0.0f, 0.0f, 0.0f};
  void VisitFields(FieldVisitor& v) {
    v("time", time);
    v("value", value);
  }
};

// The keyframed local position and rotation of one bone, found by name. Keys are in time order; between keys
// positions are interpolated linearly and rotations along the shorter arc; outside them the nearest key
// holds. Either list may be empty: the bone then keeps that part of its pose.
struct BoneTrack {
  std::string bone;
  std::vector<PositionKey> positions;
  std::vector<RotationKey> rotations;

  Vec3 PositionAt(float time) const;
  Quat RotationAt(float time) const;
  // The position a bracket of position keys gives.
  static Vec3 PositionBetween(const KeyBracket<PositionKey>& bracket) {
    return glm::mix(bracket.before->value, bracket.after->value, bracket.t);
  }

  void VisitFields(FieldVisitor& v) {
    v("bone", bone);
    v("positions", positions);
    v("rotations", rotations);
  }
};

}  // namespace engine
