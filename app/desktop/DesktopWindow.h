#pragma once

#include <string>

#include "app/desktop/WindowState.h"

struct GLFWwindow;

// The desktop window with its OpenGL ES 3 context. The context is current after Open. Sizes and the
// minimised state come from GLFW's callbacks (WindowState), read without a round trip to the X server.
class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  bool Open(const std::string& title, int width, int height, std::string* error);
  bool ShouldClose() const;
  void Present();
  int FramebufferWidth() const { return state_.framebufferWidth; }
  int FramebufferHeight() const { return state_.framebufferHeight; }
  // Minimised: nothing of the game can be seen (the game never hides its window otherwise).
  bool Hidden() const { return state_.iconified; }
  bool KeyDown(int key) const;
  // Waits a little for events while nothing is drawn, instead of spinning.
  void WaitWhileHidden() const;
  GLFWwindow* Handle() const { return window_; }

 private:
  GLFWwindow* window_ = nullptr;
  WindowState state_;
  bool initialised_ = false;
};
