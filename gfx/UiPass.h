#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/FontAtlas.h"
#include "gfx/FrameData.h"
#include "gfx/FrameStream.h"
#include "gfx/GlProgram.h"
#include "gfx/GlState.h"
#include "gfx/StreamBuffer.h"

namespace gfx {

// Text and rounded rectangles: quads (four vertices each) over the font atlas texture, in the order given,
// one draw for the texts placed in the world (depth-tested) and one for the screen overlay. Both lie one
// after the other in the frame's stream behind one vertex array; each has its program, which reads its
// matrix from the frame's block.
class UiPass {
 public:
  enum Layer { World, Screen, kLayers };

  ~UiPass();
  // Starts the shaders' compiling ahead of Init (see GlProgram::Compile).
  void Compile();
  bool Init(const FontAtlas& atlas, std::string* error);
  void Prepare(GlState& state, const FrameData& frame, FrameStream& stream);
  void Draw(GlState& state, const FrameStream& stream, Layer layer);

 private:
  void EnsureIndices(GlState& state, std::size_t quads);

  GlProgram programs_[kLayers];
  GLuint vao_ = 0, texture_ = 0;
  GLintptr offset_ = 0,
           pointedAt_ = -1;  // where the world's quads start in the stream; where the array points
  std::size_t firstQuad_[kLayers] = {0, 0}, quads_[kLayers] = {0, 0};
  StreamBuffer indexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
  std::vector<std::uint32_t> indices_;
};

}  // namespace gfx
