// What GLFW tells of the desktop window through its callbacks (sizes, minimised), kept so that a frame asks
// the X server nothing: GLFW's size and attribute queries are round trips that allocate in the X libraries.
// It is the window's GLFW user pointer; the mouse's handler hangs on it too.
#pragma once

struct GLFWwindow;
class DesktopPointer;

struct WindowState {
  int framebufferWidth = 0, framebufferHeight = 0;
  int windowWidth = 0, windowHeight = 0;
  bool iconified = false;
  DesktopPointer* pointer = nullptr;

  // Reads the window's sizes and state once and follows their changes from then on.
  void Follow(GLFWwindow* window);
  static WindowState* Of(GLFWwindow* window);
};
