#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where a camera is, where it looks and how wide it sees (vertical field of view, degrees).
struct CameraPose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;

  // The pose a fraction `t` of the way from `a` to `b`; rotations along the shorter arc.
  static CameraPose Blend(const CameraPose& a, const CameraPose& b, float t);
};

}  // namespace engine
