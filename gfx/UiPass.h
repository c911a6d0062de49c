#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "gfx/FontAtlas.h"
#include "gfx/FrameData.h"
#include "gfx/GlProgram.h"
#include "gfx/GlState.h"
#include "gfx/StreamBuffer.h"

namespace gfx {

// Text and rounded rectangles: a stream of quads (four vertices each) in one draw, in the order given,
// over the font atlas texture.
class UiPass {
 public:
  ~UiPass();
  bool Init(const FontAtlas& atlas, std::string* error);
  // depthTest: on for texts placed in the world, off for the screen overlay.
  void Draw(GlState& state, const std::vector<UiVertex>& vertices, const glm::mat4& matrix, bool depthTest);

 private:
  void EnsureIndices(GlState& state, std::size_t quads);

  GlProgram program_;
  GLint matrix_ = -1, atlasSampler_ = -1;
  GLuint vao_ = 0, texture_ = 0;
  StreamBuffer vertexBuffer_{GL_ARRAY_BUFFER};
  StreamBuffer indexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
  std::vector<std::uint32_t> indices_;
};

}  // namespace gfx
