/*
 * Turns a camera pose into the frame's matrices and axes; an aspect of zero or less counts as 1.
 */
#include "gfx/CameraMatrices.h"

#include <glm/gtc/matrix_transform.hpp>

namespace gfx {

void SetCamera(FrameData& frame, const CameraPose& camera, float aspect) {
  // Rotation applies first, then translation, which places the camera in the world; the inverse
  // takes world points into view space.
  const glm::mat4 world = glm::translate(glm::mat4(1), camera.position) * glm::mat4_cast(camera.rotation);
  frame.view = glm::inverse(world);
  // Left-handed: X right, Y up, Z into the screen.
  frame.projection = glm::perspectiveLH_NO(glm::radians(camera.verticalFov), aspect > 0 ? aspect : 1,
                                           camera.nearPlane, camera.farPlane);
  frame.cameraPosition = camera.position;
  frame.cameraRight = camera.rotation * glm::vec3(1, 0, 0);
  frame.cameraUp = camera.rotation * glm::vec3(0, 1, 0);
}

}  // namespace gfx
