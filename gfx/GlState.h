#pragma once

#include <glm/vec3.hpp>

#include "gfx/Gl.h"

namespace gfx {

// The GL state the passes set, kept on the CPU side so that a frame calls GL only where the state changes
// (each call into WebGL crosses into JavaScript and the browser's checks). Only the renderer's passes change
// these states on its context; uploads outside a frame may bind another vertex array, so the frame starts
// with ForgetVertexArray.
class GlState {
 public:
  enum Capability { DepthTest, Blend, CullFace, kCapabilities };

  void Set(Capability capability, bool on);
  void DepthMask(bool on);
  void UseProgram(GLuint program);
  void BindVertexArray(GLuint vao);
  void ForgetVertexArray() { vao_ = kUnknown; }
  void BindTexture(GLuint texture);
  void Viewport(int width, int height);
  void ClearColor(glm::vec3 color);

 private:
  static constexpr int kUnknown = -1;

  int capabilities_[kCapabilities] = {kUnknown, kUnknown, kUnknown};
  int depthMask_ = kUnknown;
  long program_ = kUnknown, vao_ = kUnknown, texture_ = kUnknown;
  int width_ = kUnknown, height_ = kUnknown;
  glm::vec3 clearColor_{-1};
};

}  // namespace gfx
