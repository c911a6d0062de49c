/*
 * Turns the frame's camera, light, sky and fog into one block of uniforms, adds it to the stream
 * and binds it there.
 */
#include "gfx/FrameBlock.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace gfx {

void FrameBlock::Write(const FrameData& frame, FrameStream& stream) {
  const Lighting& light = frame.lighting;
  Values values;
  values.screen = glm::ortho(0.0f, frame.screenSize.x, frame.screenSize.y, 0.0f, -1.0f, 1.0f);
  values.viewProjection = frame.projection * frame.view;
  values.lightDirection = glm::vec4(glm::normalize(light.direction), light.ambient);
  values.lightColor = glm::vec4(light.color, 0);
  values.skyTop = glm::vec4(frame.skyTop, 1);
  values.skyBottom = glm::vec4(frame.skyBottom, 1);
  values.cameraPosition = glm::vec4(frame.cameraPosition, 1);
  // Shaders get the inverse of the fog's length: 60 to 140 gives 0.0125. The floor of 0.001 avoids
  // dividing by zero.
  values.fogRange = glm::vec4(light.fogStart, 1 / std::max(light.fogEnd - light.fogStart, 0.001f), 0, 0);
  stream.Add(&values, sizeof(values));
}

void FrameBlock::Bind(const FrameStream& stream) {
  // Bound once only, so the stream's buffer must keep its id and the block its place at offset 0.
  if (bound_) return;
  glBindBufferRange(GL_UNIFORM_BUFFER, kBinding, stream.Id(), 0, sizeof(Values));
  bound_ = true;
}

}  // namespace gfx
