// The desktop game: a resizable portrait window running the game at up to 60 frames per second. The mouse is
// a finger (drag to steer, click to tap), the arrow keys steer too, and minimising the window pauses the
// game. With --screenshot FILE it runs fixed frames of 1/60 s, writes the picture and exits (exit 77 when no
// window can be opened, which test runners read as "skipped").
#include <cstdio>
#include <string>

#include "app/desktop/DesktopFramePacer.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/DesktopWindow.h"

namespace {

constexpr int kNoDisplay = 77;
constexpr int kBadArguments = 2;

int Capture(const DesktopOptions& options, DesktopGame& game) {
  GameHost& host = game.Host();
  while (!host.Screenshot()) host.Frame(DesktopFramePacer::kFrameTime);
  const ScreenshotResult& shot = *host.Screenshot();
  if (!shot.error.empty()) {
    std::fprintf(stderr, "headstart: %s\n", shot.error.c_str());
    return 1;
  }
  std::printf("headstart: wrote %s after %d frames (%d draw calls)\n", options.screenshot.c_str(),
              shot.frames, game.DrawCalls());
  return 0;
}

int Play(DesktopWindow& window, GameHost& host) {
  DesktopFramePacer pacer;
  while (!window.ShouldClose() && !host.App().QuitRequested()) {
    if (window.Hidden() == host.Shown()) {
      host.SetShown(!host.Shown());
      if (host.Shown()) pacer.Restart();
    }
    if (!host.Shown()) {
      window.WaitWhileHidden();
      continue;
    }
    host.Frame(pacer.Next());
  }
  if (!host.App().QuitRequested()) host.App().Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const DesktopOptions options = ParseDesktopOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "headstart: %s\n%s", options.error.c_str(), DesktopUsage());
    return kBadArguments;
  }
  if (options.help) {
    std::fputs(DesktopUsage(), stdout);
    return 0;
  }
  std::string error;
  DesktopWindow window;
  if (!window.Open("Headstart", options.width, options.height, &error)) {
    std::fprintf(stderr, "headstart: %s\n", error.c_str());
    return kNoDisplay;
  }
  DesktopGame game(window, options);
  if (!game.Start(&error)) {
    std::fprintf(stderr, "headstart: %s\n", error.c_str());
    return 1;
  }
  return options.screenshot.empty() ? Play(window, game.Host()) : Capture(options, game);
}
