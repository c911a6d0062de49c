// The desktop build: opens the window and runs the scene frame by frame until the window is closed, at
// most 60 frames per second. With --screenshot FILE it runs --frames frames (default 3) of 1/60 s,
// writes the last picture to FILE and exits.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/desktop/DemoScene.h"
#include "app/desktop/DesktopPointer.h"
#include "app/desktop/DesktopWindow.h"
#include "engine/services/Application.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UISystem.h"
#include "gfx/FrameCapture.h"
#include "gfx/SceneRenderer.h"

namespace {

// The exit status when no window can be opened, which test runners read as "skipped".
constexpr int kNoDisplay = 77;
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kFrameTime = 1.0f / 60;

struct Options {
  std::string screenshot;
  int frames = 3;
  int width = 540;
  int height = 960;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const char* value = argv[i + 1];
    if (key == "--screenshot") options.screenshot = value;
    if (key == "--frames") options.frames = std::atoi(value);
    if (key == "--width") options.width = std::atoi(value);
    if (key == "--height") options.height = std::atoi(value);
  }
  return options;
}

// Real frame times, capped at 60 frames per second by sleeping out the rest of each frame.
class FramePacer {
 public:
  float Next() {
    using Clock = std::chrono::steady_clock;
    const auto target = last_ + std::chrono::duration<double>(kFrameTime);
    if (Clock::now() < target) std::this_thread::sleep_until(target);
    const auto now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return elapsed;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  std::string error;
  DesktopWindow window;
  if (!window.Open("Headstart", options.width, options.height, &error)) {
    std::fprintf(stderr, "headstart: %s\n", error.c_str());
    return kNoDisplay;
  }
  gfx::SceneRenderer renderer;
  if (!renderer.Init(kFontPath, &error)) {
    std::fprintf(stderr, "headstart: renderer: %s\n", error.c_str());
    return 1;
  }
  engine::Application app;
  DemoScene demo;
  demo.Build(app.GetScene());

  const bool capturing = !options.screenshot.empty();
  DesktopPointer pointer;
  pointer.Attach(window.Handle());
  FramePacer pacer;
  for (int n = 1; !window.ShouldClose() && !app.QuitRequested(); ++n) {
    engine::UISystem& ui = app.GetScene().System<engine::UISystem>();
    const int width = window.FramebufferWidth(), height = window.FramebufferHeight();
    ui.SetScreenSize(width, height);
    pointer.Deliver(ui);
    engine::FrameLoop::Run(app.GetScene(), capturing ? kFrameTime : pacer.Next());
    renderer.Render(app.GetScene(), width, height);
    if (capturing && n >= options.frames) {
      if (!gfx::CaptureFramePng(options.screenshot, width, height, &error)) {
        std::fprintf(stderr, "headstart: %s\n", error.c_str());
        return 1;
      }
      std::printf("headstart: wrote %s (%d draw calls)\n", options.screenshot.c_str(), renderer.DrawCalls());
      return 0;
    }
    window.Present();
  }
  return 0;
}
