#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "gfx/FrameData.h"
#include "gfx/StreamBuffer.h"

namespace gfx {

// What every world shader reads of the frame (camera, light, sky, fog), in one uniform block uploaded once a
// frame: the shaders' `Frame` block (shaders::kFrameBlock), at binding kBinding.
class FrameBlock {
 public:
  static constexpr GLuint kBinding = 0;

  // Fills the block from the frame and uploads it.
  void Upload(const FrameData& frame);

 private:
  // std140: each vec4 on its own 16 bytes, as declared in the shaders.
  struct Values {
    glm::mat4 viewProjection;
    glm::vec4 lightDirection;  // w: ambient share
    glm::vec4 lightColor;
    glm::vec4 skyTop;
    glm::vec4 skyBottom;
    glm::vec4 cameraPosition;
    glm::vec4 fogRange;  // x: start, y: 1 / (end - start)
  };

  Values values_{};
  StreamBuffer buffer_{GL_UNIFORM_BUFFER};
  bool bound_ = false;
};

}  // namespace gfx
