#include "gfx/DiscPass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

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
  viewProjection_ = program_.Uniform("u_viewProjection");
  softness_ = program_.Uniform("u_softness");
  const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &cornerBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  for (GLuint i = 1; i <= 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
  return true;
}

void DiscPass::Draw(const std::vector<Disc>& discs, const glm::mat4& viewProjection, float softness) {
  if (discs.empty()) return;
  glBindVertexArray(vao_);
  instanceBuffer_.Upload(discs.data(), discs.size() * sizeof(Disc));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Disc), At(offsetof(Disc, centre)));
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Disc), At(offsetof(Disc, axisU)));
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(Disc), At(offsetof(Disc, axisV)));
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Disc), At(offsetof(Disc, color)));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1f(softness_, softness);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(discs.size()));
  glBindVertexArray(0);
}

}  // namespace gfx
