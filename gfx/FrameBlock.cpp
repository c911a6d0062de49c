#include "gfx/FrameBlock.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace gfx {

void FrameBlock::Upload(const FrameData& frame) {
  const Lighting& light = frame.lighting;
  values_.viewProjection = frame.projection * frame.view;
  values_.lightDirection = glm::vec4(glm::normalize(light.direction), light.ambient);
  values_.lightColor = glm::vec4(light.color, 0);
  values_.skyTop = glm::vec4(frame.skyTop, 1);
  values_.skyBottom = glm::vec4(frame.skyBottom, 1);
  values_.cameraPosition = glm::vec4(frame.cameraPosition, 1);
  values_.fogRange = glm::vec4(light.fogStart, 1 / std::max(light.fogEnd - light.fogStart, 0.001f), 0, 0);
  buffer_.Upload(&values_, sizeof(values_));
  if (bound_) return;
  glBindBufferBase(GL_UNIFORM_BUFFER, kBinding, buffer_.Id());
  bound_ = true;
}

}  // namespace gfx
