// The desktop build: opens the window and draws frames until it is closed. With --screenshot it draws
// --frames frames (default 3), writes the last one to the given PNG file and exits.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/desktop/DemoFrame.h"
#include "app/desktop/DesktopWindow.h"
#include "gfx/FontAtlas.h"
#include "gfx/FrameCapture.h"
#include "gfx/FrameDrawer.h"
#include "gfx/TextLayout.h"
#include "gfx/UiBuilder.h"

namespace {

// The exit status when no window can be opened, which test runners read as "skipped".
constexpr int kNoDisplay = 77;
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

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

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  std::string error;
  DesktopWindow window;
  if (!window.Open("Headstart", options.width, options.height, &error)) {
    std::fprintf(stderr, "headstart: %s\n", error.c_str());
    return kNoDisplay;
  }
  gfx::FontAtlas atlas;
  if (!atlas.LoadFile(kFontPath, &error)) std::fprintf(stderr, "headstart: no text: %s\n", error.c_str());
  gfx::FrameDrawer drawer;
  if (!drawer.Init(atlas, &error)) {
    std::fprintf(stderr, "headstart: renderer: %s\n", error.c_str());
    return 1;
  }
  gfx::TextLayout layout(atlas);
  gfx::UiBuilder ui(layout);
  DemoFrame demo;
  demo.Init(drawer.Meshes());
  gfx::FrameData frame;

  for (int n = 1; !window.ShouldClose(); ++n) {
    window.PollEvents();
    const int width = window.FramebufferWidth(), height = window.FramebufferHeight();
    frame.screenSize = {width, height};
    demo.Fill(frame, ui, static_cast<float>(n) / 60);
    drawer.Draw(frame, width, height);
    if (!options.screenshot.empty() && n >= options.frames) {
      if (!gfx::CaptureFramePng(options.screenshot, width, height, &error)) {
        std::fprintf(stderr, "headstart: %s\n", error.c_str());
        return 1;
      }
      std::printf("headstart: wrote %s (%d draw calls)\n", options.screenshot.c_str(), drawer.DrawCalls());
      return 0;
    }
    window.Present();
  }
  return 0;
}
