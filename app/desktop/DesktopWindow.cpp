/*
 * Opens and closes the GLFW window and its OpenGL ES 3 context. Open() must succeed before the
 * other methods use the window, and the size and minimised state then arrive through state_.
 */
#include "app/desktop/DesktopWindow.h"

#include <GLFW/glfw3.h>

namespace {

void RequestGles3(int creationApi) {
  // GLFW keeps hints between calls, so each attempt starts again from the defaults.
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
}

}  // namespace

DesktopWindow::~DesktopWindow() {
  // The window goes before GLFW itself, and glfwTerminate() runs even when Open() got no further
  // than glfwInit().
  if (window_) glfwDestroyWindow(window_);
  if (initialised_) glfwTerminate();
}

bool DesktopWindow::Open(const std::string& title, int width, int height, std::string* error) {
  if (!glfwInit()) {
    const char* reason = nullptr;
    glfwGetError(&reason);
    if (error) *error = std::string("no display: ") + (reason ? reason : "GLFW failed to start");
    return false;
  }
  initialised_ = true;
  // EGL first: it gives Mesa's GLES directly; the native API is the fallback for drivers without it.
  for (int api : {GLFW_EGL_CONTEXT_API, GLFW_NATIVE_CONTEXT_API}) {
    RequestGles3(api);
    window_ = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
    if (window_) break;
  }
  if (!window_) {
    const char* reason = nullptr;
    glfwGetError(&reason);
    if (error) *error = std::string("cannot open an OpenGL ES 3 window: ") + (reason ? reason : "unknown");
    return false;
  }
  glfwMakeContextCurrent(window_);
  // The swap interval applies to the current context, so this must follow
  // glfwMakeContextCurrent().
  glfwSwapInterval(1);
  state_.Follow(window_);
  return true;
}

bool DesktopWindow::ShouldClose() const {
  return glfwWindowShouldClose(window_);
}

void DesktopWindow::Present() {
  glfwSwapBuffers(window_);
}

bool DesktopWindow::KeyDown(int key) const {
  // This is the state as of the last events processed, so it changes only when something polls or
  // waits for events.
  return glfwGetKey(window_, key) == GLFW_PRESS;
}

void DesktopWindow::WaitWhileHidden() const {
  // Returns at the first event or after 0.1 s. Handling events here is what lets the iconify
  // callback report that the window is back.
  glfwWaitEventsTimeout(0.1);
}
