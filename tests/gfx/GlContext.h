/*
 * Gives a test a current OpenGL ES 3 context without showing a window. The constructor returns at
 * the first step that fails and leaves ready_ false, so callers ask Ready() before they draw. The
 * framebuffer is still bound when the constructor ends, so drawing and reading go to it until
 * another one is bound.
 */
#pragma once

#include <string>

#include <GLFW/glfw3.h>

#include "gfx/Gl.h"

namespace gfx::testing {

// An OpenGL ES 3 context on a hidden window, drawing into an offscreen framebuffer of a fixed size so
// that the pixels read back do not depend on the window system.
class GlContext {
 public:
  GlContext(int width, int height) : width_(width), height_(height) {
    if (!glfwInit()) return;
    // Hints stay set between window creations, so they go back to defaults first.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    window_ = glfwCreateWindow(width, height, "test", nullptr, nullptr);
    if (!window_) return;
    glfwMakeContextCurrent(window_);
    glGenRenderbuffers(2, renderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
    ready_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  ~GlContext() {
    if (window_) {
      // The GL objects go first, because destroying the window also destroys the context they
      // belong to.
      glDeleteFramebuffers(1, &framebuffer_);
      glDeleteRenderbuffers(2, renderbuffers_);
      glfwDestroyWindow(window_);
    }
    // This shuts GLFW down for the whole process, so the lifetimes of two GlContext objects must
    // not overlap.
    glfwTerminate();
  }
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  bool Ready() const { return ready_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  GLFWwindow* window_ = nullptr;
  GLuint framebuffer_ = 0;
  GLuint renderbuffers_[2] = {0, 0};
  bool ready_ = false;
};

}  // namespace gfx::testing
