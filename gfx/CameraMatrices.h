#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "gfx/FrameData.h"

namespace gfx {

struct CameraPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};  // the camera looks along its local +Z, +Y up
  float verticalFov = 60;          // degrees
  float nearPlane = 0.3f;
  float farPlane = 1000;
};

// Sets the frame's view, projection and camera axes for a screen of the given aspect (width / height).
void SetCamera(FrameData& frame, const CameraPose& camera, float aspect);

}  // namespace gfx
