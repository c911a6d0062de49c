#include "gfx/DiscPass.h"

#include <cstddef>

#include "gfx/FrameBlock.h"
#include "gfx/ShaderSources.h"

namespace gfx {
namespace {

const void* At(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);
}

}  // namespace

DiscPass::~DiscPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (cornerBuffer_) glDeleteBuffers(1, &cornerBuffer_);
}

bool DiscPass::Init(std::string* error) {
  if (!program_.Build("disc", shaders::kDiscVertex, shaders::kDiscFragment, error)) return false;
  program_.BindBlock("Frame", FrameBlock::kBinding);
  softness_ = program_.Uniform("u_softness");
  const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &cornerBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // The discs' buffer keeps its name as it grows, so the attributes point at it once.
  instanceBuffer_.Upload(nullptr, 0);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Disc), At(offsetof(Disc, centre)));
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Disc), At(offsetof(Disc, axisU)));
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(Disc), At(offsetof(Disc, axisV)));
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Disc), At(offsetof(Disc, color)));
  for (GLuint i = 1; i <= 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
  return true;
}

void DiscPass::Draw(GlState& state, const std::vector<Disc>& discs, float softness) {
  if (discs.empty()) return;
  state.BindVertexArray(vao_);
  instanceBuffer_.Upload(discs.data(), discs.size() * sizeof(Disc));
  state.Set(GlState::DepthTest, true);
  state.DepthMask(false);
  state.Set(GlState::CullFace, false);
  state.Set(GlState::Blend, true);
  state.UseProgram(program_.Id());
  if (softness != softnessValue_) {
    glUniform1f(softness_, softness);
    softnessValue_ = softness;
  }
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(discs.size()));
}

}  // namespace gfx
