/*
 * Interpolates two poses part by part, renormalizing the rotation against rounding; t is not
 * clamped here.
 */
#include "engine/camera/CameraPose.h"

namespace engine {

CameraPose CameraPose::Blend(const CameraPose& a, const CameraPose& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::normalize(glm::slerp(a.rotation, b.rotation, t)),
          a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

}  // namespace engine
