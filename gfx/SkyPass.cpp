/*
 * Generates the sky strip from gl_VertexID alone, so the vertex array stays empty and no buffer is
 * uploaded; Init has to succeed before Draw.
 */
#include "gfx/SkyPass.h"

#include "gfx/FrameBlock.h"
#include "gfx/ShaderSources.h"

namespace gfx {
namespace {

// 17 band edges with two vertices each give 34, which must match kBands in kSkyVertex.
constexpr GLsizei kStripVertices = 2 * (16 + 1);  // the shader's bands

}  // namespace

SkyPass::~SkyPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void SkyPass::Compile() {
  program_.Compile(shaders::kSkyVertex, shaders::kSkyFragment);
}

bool SkyPass::Init(std::string* error) {
  if (!program_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
  program_.BindBlock("Frame", FrameBlock::kBinding);
  glGenVertexArrays(1, &vao_);
  return true;
}

void SkyPass::Draw(GlState& state) const {
  state.Set(GlState::DepthTest, true);
  state.DepthMask(false);
  state.Set(GlState::Blend, false);
  state.Set(GlState::CullFace, false);
  state.UseProgram(program_.Id());
  state.BindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, kStripVertices);
}

}  // namespace gfx
