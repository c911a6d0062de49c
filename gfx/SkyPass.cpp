/*
 * Paints the background with one triangle whose corners the vertex shader derives from
 * gl_VertexID, so no vertex buffer is needed.
 */
#include "gfx/SkyPass.h"

#include "gfx/ShaderSources.h"

namespace gfx {

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::Init(std::string* error) {
  if (!program_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
  top_ = program_.Uniform("u_top");
  bottom_ = program_.Uniform("u_bottom");
  glGenVertexArrays(1, &vao_);
  return true;
}

void SkyPass::Draw(glm::vec3 top, glm::vec3 bottom) const {
  glDisable(GL_DEPTH_TEST);
  // Depth writes stay off after this call. glClear obeys this mask too, so it has to be on again
  // before depth is next cleared.
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  program_.Use();
  glUniform3f(top_, top.x, top.y, top.z);
  glUniform3f(bottom_, bottom.x, bottom.y, bottom.z);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace gfx
