// Rotations about the vertical axis, to write and read clip keys in degrees.
#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine::test {

inline Quat Yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), axis::kUp);
}

// Yaw in (-180, 180], whichever sign the quaternion has.
inline float YawOf(const Quat& q) {
  return std::remainder(glm::degrees(2.0f * std::atan2(q.y, q.w)), 360.0f);
}

}  // namespace engine::test
