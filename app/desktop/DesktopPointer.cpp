/*
 * Passes left-button mouse events from GLFW's callbacks on to the UI. The callbacks are plain
 * functions that find their DesktopPointer through the window's WindowState, so
 * WindowState::Follow() must have run before Attach(). ui_ is set only while Deliver() polls;
 * events handled at other times, as in DesktopWindow::WaitWhileHidden(), are dropped.
 */
#include "app/desktop/DesktopPointer.h"

#include <GLFW/glfw3.h>

#include "app/desktop/WindowState.h"
#include "engine/ui/UISystem.h"

namespace {

DesktopPointer* From(GLFWwindow* window) {
  const WindowState* state = WindowState::Of(window);
  return state ? state->pointer : nullptr;
}

}  // namespace

void DesktopPointer::Attach(GLFWwindow* window) {
  window_ = window;
  WindowState::Of(window)->pointer = this;
  glfwSetMouseButtonCallback(window, OnButton);
  glfwSetCursorPosCallback(window, OnMove);
}

// GLFW reports events from inside glfwPollEvents; the UI is reached only while Deliver polls.
void DesktopPointer::Deliver(engine::UISystem& ui) {
  ui_ = &ui;
  glfwPollEvents();
  ui_ = nullptr;
}

// Window coordinates differ from framebuffer pixels on high-density screens.
float DesktopPointer::ToPixelsX(double x) const {
  const WindowState& s = *WindowState::Of(window_);
  // In a window 540 wide with a framebuffer 1080 wide, x = 100 becomes 200. A width of 0 would
  // divide by zero, so x is then passed unscaled.
  return s.windowWidth > 0 ? static_cast<float>(x * s.framebufferWidth / s.windowWidth)
                           : static_cast<float>(x);
}

float DesktopPointer::ToPixelsY(double y) const {
  const WindowState& s = *WindowState::Of(window_);
  return s.windowHeight > 0 ? static_cast<float>(y * s.framebufferHeight / s.windowHeight)
                            : static_cast<float>(y);
}

void DesktopPointer::OnButton(GLFWwindow* window, int button, int action, int) {
  DesktopPointer* self = From(window);
  if (!self || !self->ui_ || button != GLFW_MOUSE_BUTTON_LEFT) return;
  double x = 0, y = 0;
  // GLFW's button callback carries no position, so it is asked for here.
  glfwGetCursorPos(window, &x, &y);
  const float px = self->ToPixelsX(x), py = self->ToPixelsY(y);
  if (action == GLFW_PRESS) {
    self->down_ = true;
    self->ui_->PointerDown(0, px, py);
  } else if (action == GLFW_RELEASE && self->down_) {
    self->down_ = false;
    self->ui_->PointerUp(0, px, py);
  }
}

void DesktopPointer::OnMove(GLFWwindow* window, double x, double y) {
  DesktopPointer* self = From(window);
  // Moves with the button up are not sent, as a finger off the glass has no position.
  if (!self || !self->ui_ || !self->down_) return;
  self->ui_->PointerMove(0, self->ToPixelsX(x), self->ToPixelsY(y));
}
