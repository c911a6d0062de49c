#pragma once

struct GLFWwindow;

namespace engine {
class UISystem;
}

// Feeds the mouse to the UI as pointer 0, in framebuffer pixels (origin top-left, y down), so that a drag
// with the left button steers like a finger on a phone.
class DesktopPointer {
 public:
  void Attach(GLFWwindow* window);
  // Sends what happened since the last call to the UI of the scene about to run its frame.
  void Deliver(engine::UISystem& ui);

 private:
  static void OnButton(GLFWwindow* window, int button, int action, int mods);
  static void OnMove(GLFWwindow* window, double x, double y);
  float ToPixelsX(double x) const;
  float ToPixelsY(double y) const;

  GLFWwindow* window_ = nullptr;
  engine::UISystem* ui_ = nullptr;
  bool down_ = false;
};
