#pragma once

#include <string>

#include "gfx/GlProgram.h"
#include "gfx/GlState.h"

namespace gfx {

// The sky: a vertical gradient at the far plane in bands of a triangle strip, its colours from the frame's
// block. Drawn after the opaque meshes with the depth test, so it shades only the pixels they left.
class SkyPass {
 public:
  ~SkyPass();
  // Starts the shaders' compiling ahead of Init (see GlProgram::Compile).
  void Compile();
  bool Init(std::string* error);
  void Draw(GlState& state) const;

 private:
  GlProgram program_;
  GLuint vao_ = 0;
};

}  // namespace gfx
