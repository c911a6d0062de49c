#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "gfx/FrameData.h"
#include "gfx/GlProgram.h"
#include "gfx/StreamBuffer.h"

namespace gfx {

// Soft round discs in one instanced draw: blob shadows and particles. Blended, depth-tested, no depth
// writes.
class DiscPass {
 public:
  ~DiscPass();
  bool Init(std::string* error);
  // softness: the fraction of the radius over which the disc fades out.
  void Draw(const std::vector<Disc>& discs, const glm::mat4& viewProjection, float softness);

 private:
  GlProgram program_;
  GLint viewProjection_ = -1, softness_ = -1;
  GLuint vao_ = 0, cornerBuffer_ = 0;
  StreamBuffer instanceBuffer_;
};

}  // namespace gfx
