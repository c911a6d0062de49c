#pragma once

#include <string>
#include <vector>

#include "gfx/FrameData.h"
#include "gfx/GlProgram.h"
#include "gfx/GlState.h"
#include "gfx/StreamBuffer.h"

namespace gfx {

// Soft round discs in one instanced draw: blob shadows and particles. Blended, depth-tested, no depth
// writes.
class DiscPass {
 public:
  ~DiscPass();
  bool Init(std::string* error);
  // softness: the fraction of the radius over which the disc fades out.
  void Draw(GlState& state, const std::vector<Disc>& discs, float softness);

 private:
  GlProgram program_;
  GLint softness_ = -1;
  float softnessValue_ = -1;  // the uniform's value now
  GLuint vao_ = 0, cornerBuffer_ = 0;
  StreamBuffer instanceBuffer_;
};

}  // namespace gfx
