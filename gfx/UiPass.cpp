/*
 * Turns four-vertex quads into two indexed draws that share one vertex array, one index list and
 * one atlas texture. After Init, each frame runs Prepare, which counts the quads, grows the
 * indices and records where the vertices land in the stream. Draw relies on those numbers, so it
 * has to follow Prepare with the same stream.
 */
#include "gfx/UiPass.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/FrameBlock.h"
#include "gfx/ShaderSources.h"

namespace gfx {
namespace {

const void* At(GLintptr base, std::size_t offset) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(base) + offset);
}

}  // namespace

UiPass::~UiPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (texture_) glDeleteTextures(1, &texture_);
}

void UiPass::Compile() {
  const std::string world = std::string(shaders::kUiWorldHead) + shaders::kUiVertex;
  const std::string screen = std::string(shaders::kUiScreenHead) + shaders::kUiVertex;
  programs_[World].Compile(world.c_str(), shaders::kUiFragment);
  programs_[Screen].Compile(screen.c_str(), shaders::kUiFragment);
}

bool UiPass::Init(const FontAtlas& atlas, std::string* error) {
  const std::string world = std::string(shaders::kUiWorldHead) + shaders::kUiVertex;
  const std::string screen = std::string(shaders::kUiScreenHead) + shaders::kUiVertex;
  if (!programs_[World].Build("ui world", world.c_str(), shaders::kUiFragment, error) ||
      !programs_[Screen].Build("ui screen", screen.c_str(), shaders::kUiFragment, error))
    return false;
  // A sampler uniform belongs to its program, so it is set on both, each while in use.
  for (const GlProgram& program : programs_) {
    program.BindBlock("Frame", FrameBlock::kBinding);
    program.Use();
    glUniform1i(program.Uniform("u_atlas"), 0);
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
  glBindVertexArray(0);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The atlas rows are packed single bytes; the default alignment of 4 would make GL expect
  // padding whenever the width is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Without an atlas, one zero texel takes its place: glyphs get alpha 0 and are discarded, while
  // rectangles do not use the sample and still draw.
  const unsigned char empty = 0;
  const bool loaded = atlas.Loaded();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, loaded ? atlas.Width() : 1, loaded ? atlas.Height() : 1, 0, GL_RED,
               GL_UNSIGNED_BYTE, loaded ? atlas.Pixels().data() : &empty);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

void UiPass::EnsureIndices(GlState& state, std::size_t quads) {
  if (indices_.size() >= quads * 6) return;
  // Capacity counts quads and doubles: with room for 256, a request for 600 gives 1024 quads, or
  // 6144 indices.
  std::size_t capacity = indices_.empty() ? 256 : indices_.size() / 6;
  while (capacity < quads) capacity *= 2;
  indices_.resize(capacity * 6);
  for (std::uint32_t q = 0; q < capacity; ++q) {
    const std::uint32_t v = q * 4;
    const std::uint32_t quad[] = {v, v + 1, v + 2, v, v + 2, v + 3};
    for (int i = 0; i < 6; ++i) indices_[q * 6 + static_cast<std::uint32_t>(i)] = quad[i];
  }
  // The element buffer binding is stored in the vertex array, so vao_ must be bound before the
  // upload binds its buffer.
  state.BindVertexArray(vao_);
  indexBuffer_.Upload(indices_.data(), indices_.size() * sizeof(std::uint32_t));
}

void UiPass::Prepare(GlState& state, const FrameData& frame, FrameStream& stream) {
  quads_[World] = frame.worldText.size() / 4;
  quads_[Screen] = frame.ui.size() / 4;
  firstQuad_[World] = 0;
  firstQuad_[Screen] = quads_[World];
  EnsureIndices(state, quads_[World] + quads_[Screen]);
  // UiVertex is a whole number of floats, so the screen's quads follow the world's without a gap.
  offset_ = stream.Add(frame.worldText.data(), quads_[World] * 4 * sizeof(UiVertex));
  stream.Add(frame.ui.data(), quads_[Screen] * 4 * sizeof(UiVertex));
}

void UiPass::Draw(GlState& state, const FrameStream& stream, Layer layer) {
  if (quads_[layer] == 0) return;
  state.BindVertexArray(vao_);
  // The vertex array remembers its pointers, so they are set again only when the offset moves; the
  // initial -1 forces the first setup.
  if (pointedAt_ != offset_) {
    glBindBuffer(GL_ARRAY_BUFFER, stream.Id());
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          At(offset_, offsetof(UiVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), At(offset_, offsetof(UiVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), At(offset_, offsetof(UiVertex, color)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), At(offset_, offsetof(UiVertex, shape)));
    pointedAt_ = offset_;
  }
  state.Set(GlState::DepthTest, layer == World);
  state.DepthMask(false);
  state.Set(GlState::CullFace, false);
  state.Set(GlState::Blend, true);
  state.UseProgram(programs_[layer].Id());
  state.BindTexture(texture_);
  // With 10 world quads, the screen's draw starts at index 60, which is byte 240.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_[layer] * 6), GL_UNSIGNED_INT,
                 At(0, firstQuad_[layer] * 6 * sizeof(std::uint32_t)));
}

}  // namespace gfx
