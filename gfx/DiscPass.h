#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "gfx/FrameData.h"
#include "gfx/FrameStream.h"
#include "gfx/GlProgram.h"
#include "gfx/GlState.h"

namespace gfx {

// Soft round discs, one plain draw per kind (per kDiscsPerDraw discs): blob shadows and particles. Blended,
// depth-tested, no depth writes. Each kind's discs lie in the frame's stream as a uniform block, which the
// shader reads by vertex number (six corners a disc, no vertex attributes); each record carries how soft its
// kind's edge is.
class DiscPass {
 public:
  enum Kind { Shadows, Particles, kKinds };
  // Discs one draw shows: the length of the shader's `Discs` array.
  static constexpr std::uint32_t kDiscsPerDraw = 128;
  // The uniform block binding the disc shader reads its discs from.
  static constexpr GLuint kBinding = 2;

  ~DiscPass();
  // Starts the shaders' compiling ahead of Init (see GlProgram::Compile).
  void Compile();
  bool Init(std::string* error);
  void Prepare(const std::vector<Disc>& discs, FrameStream& stream, Kind kind);
  void Draw(GlState& state, const FrameStream& stream, Kind kind);
  // Draws of both kinds in the last frame.
  int DrawCalls() const;

 private:
  // One disc as the shader's block holds it (std140).
  struct Record {
    glm::vec4 centre;  // w: the share of the radius the edge fades over
    glm::vec4 axisU;
    glm::vec4 axisV;
    glm::vec4 color;
  };
  struct KindDiscs {
    GLintptr offset = 0;  // where this frame's discs start
    std::uint32_t count = 0;
  };

  GlProgram program_;
  GLuint vao_ = 0;  // holds no attributes: the shader reads the block
  std::size_t blockAlignment_ = 256;
  KindDiscs kinds_[kKinds];
};

}  // namespace gfx
