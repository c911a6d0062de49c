#include "gfx/UiPass.h"

#include <cstddef>
#include <cstdint>

#include <glm/gtc/type_ptr.hpp>

#include "gfx/ShaderSources.h"

namespace gfx {
namespace {

const void* At(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);
}

}  // namespace

UiPass::~UiPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (texture_) glDeleteTextures(1, &texture_);
}

bool UiPass::Init(const FontAtlas& atlas, std::string* error) {
  if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment, error)) return false;
  matrix_ = program_.Uniform("u_matrix");
  atlasSampler_ = program_.Uniform("u_atlas");
  glGenVertexArrays(1, &vao_);
  // The vertex buffer keeps its name as it grows, so the attributes point at it once.
  glBindVertexArray(vao_);
  vertexBuffer_.Upload(nullptr, 0);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), At(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), At(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), At(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), At(offsetof(UiVertex, shape)));
  glBindVertexArray(0);
  program_.Use();
  glUniform1i(atlasSampler_, 0);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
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
  std::size_t capacity = indices_.empty() ? 256 : indices_.size() / 6;
  while (capacity < quads) capacity *= 2;
  indices_.resize(capacity * 6);
  for (std::uint32_t q = 0; q < capacity; ++q) {
    const std::uint32_t v = q * 4;
    const std::uint32_t quad[] = {v, v + 1, v + 2, v, v + 2, v + 3};
    for (int i = 0; i < 6; ++i) indices_[q * 6 + static_cast<std::uint32_t>(i)] = quad[i];
  }
  state.BindVertexArray(vao_);
  indexBuffer_.Upload(indices_.data(), indices_.size() * sizeof(std::uint32_t));
}

void UiPass::Draw(GlState& state, const std::vector<UiVertex>& vertices, const glm::mat4& matrix,
                  bool depthTest) {
  const std::size_t quads = vertices.size() / 4;
  if (quads == 0) return;
  EnsureIndices(state, quads);
  state.BindVertexArray(vao_);
  vertexBuffer_.Upload(vertices.data(), quads * 4 * sizeof(UiVertex));
  state.Set(GlState::DepthTest, depthTest);
  state.DepthMask(false);
  state.Set(GlState::CullFace, false);
  state.Set(GlState::Blend, true);
  state.UseProgram(program_.Id());
  glUniformMatrix4fv(matrix_, 1, GL_FALSE, glm::value_ptr(matrix));
  state.BindTexture(texture_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
}

}  // namespace gfx
