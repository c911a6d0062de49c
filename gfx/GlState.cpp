/*
 * Remembers the last value given to GL for each state and skips a call that would repeat it. A
 * change made to these states past this class would leave the remembered values wrong.
 */
#include "gfx/GlState.h"

namespace gfx {
namespace {

// In the order of the Capability enum, whose values index it.
constexpr GLenum kNames[GlState::kCapabilities] = {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE};

}  // namespace

void GlState::Set(Capability capability, bool on) {
  // kUnknown is -1, equal to neither 0 nor 1, so the first call gets through.
  if (capabilities_[capability] == static_cast<int>(on)) return;
  capabilities_[capability] = static_cast<int>(on);
  if (on) {
    glEnable(kNames[capability]);
  } else {
    glDisable(kNames[capability]);
  }
}

void GlState::DepthMask(bool on) {
  if (depthMask_ == static_cast<int>(on)) return;
  depthMask_ = static_cast<int>(on);
  glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void GlState::UseProgram(GLuint program) {
  if (program_ == static_cast<long>(program)) return;
  program_ = static_cast<long>(program);
  glUseProgram(program);
}

void GlState::BindVertexArray(GLuint vao) {
  if (vao_ == static_cast<long>(vao)) return;
  vao_ = static_cast<long>(vao);
  glBindVertexArray(vao);
}

void GlState::BindTexture(GLuint texture) {
  // One texture is remembered, not one per unit, so the passes must keep to a single texture unit.
  if (texture_ == static_cast<long>(texture)) return;
  texture_ = static_cast<long>(texture);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void GlState::Viewport(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  glViewport(0, 0, width, height);
}

void GlState::ClearColor(glm::vec3 color) {
  if (color == clearColor_) return;
  clearColor_ = color;
  glClearColor(color.x, color.y, color.z, 1);
}

}  // namespace gfx
