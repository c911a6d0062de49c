// World matrices for physics tests: a position, one rotation about an axis, a scale.
#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"

namespace physics_test {

inline engine::Mat4 Pose(engine::Vec3 position, float degrees = 0, engine::Vec3 axis = {0, 1, 0},
                         engine::Vec3 scale = {1, 1, 1}) {
  engine::Mat4 m = glm::translate(engine::Mat4(1), position);
  m = glm::rotate(m, glm::radians(degrees), axis);
  return glm::scale(m, scale);
}

inline engine::Mat4 Scaled(engine::Vec3 position, engine::Vec3 scale) {
  return Pose(position, 0, {0, 1, 0}, scale);
}

}  // namespace physics_test
