#pragma once

#include <string>
#include <vector>

#include "gfx/FrameData.h"
#include "gfx/FrameStream.h"
#include "gfx/GlProgram.h"
#include "gfx/GlState.h"

namespace gfx {

// Soft round discs, one instanced draw per kind: blob shadows and particles. Blended, depth-tested, no depth
// writes. Each kind has its vertex array, pointed at its discs in the frame's stream when their place moves,
// and its own corners, which carry how soft its edge is.
class DiscPass {
 public:
  enum Kind { Shadows, Particles, kKinds };

  ~DiscPass();
  // Starts the shaders' compiling ahead of Init (see GlProgram::Compile).
  void Compile();
  bool Init(std::string* error);
  void Prepare(const std::vector<Disc>& discs, FrameStream& stream, Kind kind);
  void Draw(GlState& state, const FrameStream& stream, Kind kind);

 private:
  struct KindArray {
    GLuint vao = 0;
    GLintptr pointedAt = -1;  // the stream offset its attributes point at
    GLintptr offset = 0;      // where this frame's discs start
    GLsizei count = 0;
  };

  GlProgram program_;
  GLuint cornerBuffer_ = 0;
  KindArray arrays_[kKinds];
};

}  // namespace gfx
