#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "gfx/FrameData.h"
#include "gfx/FrameStream.h"

namespace gfx {

// What every shader reads of the frame (camera, light, sky, fog, the screen's pixels), in one uniform block
// at the start of the frame's stream: the shaders' `Frame` block, at binding kBinding.
class FrameBlock {
 public:
  static constexpr GLuint kBinding = 0;

  // Fills the block from the frame into the stream, which must have nothing in it yet (a uniform block's
  // offset must be a multiple of the driver's alignment: 0 is).
  void Write(const FrameData& frame, FrameStream& stream);
  // Points the block's binding at the stream, once it has its buffer.
  void Bind(const FrameStream& stream);

 private:
  // std140: each vec4 on its own 16 bytes, as declared in the shaders.
  struct Values {
    glm::mat4 viewProjection;
    glm::mat4 screen;          // the screen's pixels from the top-left corner
    glm::vec4 lightDirection;  // w: ambient share
    glm::vec4 lightColor;
    glm::vec4 skyTop;
    glm::vec4 skyBottom;
    glm::vec4 cameraPosition;
    glm::vec4 fogRange;  // x: start, y: 1 / (end - start)
  };

  bool bound_ = false;
};

}  // namespace gfx
