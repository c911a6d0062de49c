#pragma once

#include <string>

struct GLFWwindow;

// The desktop window with its OpenGL ES 3 context. The context is current after Open.
class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  bool Open(const std::string& title, int width, int height, std::string* error);
  bool ShouldClose() const;
  void Present();
  int FramebufferWidth() const;
  int FramebufferHeight() const;
  // Minimised or hidden: nothing of the game can be seen.
  bool Hidden() const;
  bool KeyDown(int key) const;
  // Waits a little for events while nothing is drawn, instead of spinning.
  void WaitWhileHidden() const;
  GLFWwindow* Handle() const { return window_; }

 private:
  GLFWwindow* window_ = nullptr;
  bool initialised_ = false;
};
