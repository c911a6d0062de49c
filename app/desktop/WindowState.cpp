/*
 * Keeps a copy of the window's sizes and minimised state up to date through GLFW callbacks.
 */
#include "app/desktop/WindowState.h"

#include <GLFW/glfw3.h>

void WindowState::Follow(GLFWwindow* window) {
  // GLFW stores the bare address, so this object must stay where it is for as long as the window
  // can send events. The callbacks below capture nothing and reach it through Of().
  glfwSetWindowUserPointer(window, this);
  glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
  glfwGetWindowSize(window, &windowWidth, &windowHeight);
  iconified = glfwGetWindowAttrib(window, GLFW_ICONIFIED) != 0;
  glfwSetFramebufferSizeCallback(window, [](GLFWwindow* w, int width, int height) {
    Of(w)->framebufferWidth = width;
    Of(w)->framebufferHeight = height;
  });
  glfwSetWindowSizeCallback(window, [](GLFWwindow* w, int width, int height) {
    Of(w)->windowWidth = width;
    Of(w)->windowHeight = height;
  });
  glfwSetWindowIconifyCallback(window,
                               [](GLFWwindow* w, int minimised) { Of(w)->iconified = minimised != 0; });
}

WindowState* WindowState::Of(GLFWwindow* window) {
  return static_cast<WindowState*>(glfwGetWindowUserPointer(window));
}
