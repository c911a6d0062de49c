// The desktop game: a resizable portrait window running the game at up to 60 frames per second. The mouse is
// a finger (drag to steer, click to tap), the arrow keys steer too, and minimising the window pauses the
// game. With --screenshot FILE it runs fixed frames of 1/60 s, writes the picture and exits (exit 77 when no
// window can be opened, which test runners read as "skipped").
#include <GLFW/glfw3.h>

#include <cstdio>
#include <string>

#include "app/desktop/DesktopFramePacer.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/DesktopPointer.h"
#include "app/desktop/DesktopWindow.h"
#include "engine/ui/UISystem.h"
#include "game/ui/UIManager.h"
#include "gfx/FrameCapture.h"

namespace {

constexpr int kNoDisplay = 77;
constexpr int kBadArguments = 2;
// A screen waited for with --when is pictured after this many frames; a run a few seconds in, once the body
// has grown.
constexpr int kSettledFrames = 60;
constexpr int kRunningFrames = 240;

// Which screen --when names, as the game's state.
UIManager::State ScreenState(const std::string& name) {
  if (name == "play") return UIManager::State::Play;
  if (name == "lose") return UIManager::State::Lose;
  if (name == "win") return UIManager::State::Win;
  return UIManager::State::Start;
}

// Counts the frames the wanted screen has been shown; true when the picture is due. The autoplay holds back
// its tap on that screen, so that it stays for the picture.
class ScreenshotTimer : public AutoPilot::Listener {
 public:
  explicit ScreenshotTimer(const DesktopOptions& options)
      : waiting_(!options.when.empty()), state_(ScreenState(options.when)), frames_(options.frames) {}
  bool Due(int frame) {
    if (!waiting_) return frame >= frames_;
    const UIManager* ui = UIManager::Default();
    shown_ = ui && ui->CurState() == state_ ? shown_ + 1 : 0;
    return shown_ >= (state_ == UIManager::State::Play ? kRunningFrames : kSettledFrames);
  }
  bool GaveUp(int frame) const { return waiting_ && frame >= frames_; }
  bool BeforeTap(UIManager::State state) override { return !waiting_ || state != state_; }

 private:
  bool waiting_;
  UIManager::State state_;
  int frames_;
  int shown_ = 0;
};

int Steering(const DesktopWindow& window) {
  return (window.KeyDown(GLFW_KEY_RIGHT) ? 1 : 0) - (window.KeyDown(GLFW_KEY_LEFT) ? 1 : 0);
}

int Capture(const DesktopOptions& options, DesktopWindow& window, DesktopGame& game) {
  ScreenshotTimer timer(options);
  if (AutoPilot* pilot = game.Pilot()) pilot->SetListener(&timer);
  DesktopPointer pointer;
  pointer.Attach(window.Handle());
  for (int frame = 1;; ++frame) {
    const int width = window.FramebufferWidth(), height = window.FramebufferHeight();
    pointer.Deliver(game.App().GetScene().System<engine::UISystem>());
    game.Frame(DesktopFramePacer::kFrameTime, width, height, 0);
    if (timer.Due(frame)) {
      std::string error;
      if (!gfx::CaptureFramePng(options.screenshot, width, height, &error)) {
        std::fprintf(stderr, "headstart: %s\n", error.c_str());
        return 1;
      }
      std::printf("headstart: wrote %s after %d frames (%d draw calls)\n", options.screenshot.c_str(), frame,
                  game.DrawCalls());
      return 0;
    }
    if (timer.GaveUp(frame)) {
      std::fprintf(stderr, "headstart: the %s screen did not show within %d frames\n", options.when.c_str(),
                   frame);
      return 1;
    }
    window.Present();
  }
}

int Play(DesktopWindow& window, DesktopGame& game) {
  DesktopPointer pointer;
  pointer.Attach(window.Handle());
  DesktopFramePacer pacer;
  bool shown = true;
  while (!window.ShouldClose() && !game.App().QuitRequested()) {
    pointer.Deliver(game.App().GetScene().System<engine::UISystem>());
    if (window.Hidden() == shown) {
      shown = !shown;
      game.SetShown(shown);
      if (shown) pacer.Restart();
    }
    if (!shown) {
      window.WaitWhileHidden();
      continue;
    }
    game.Frame(pacer.Next(), window.FramebufferWidth(), window.FramebufferHeight(), Steering(window));
    window.Present();
  }
  if (!game.App().QuitRequested()) game.Quit();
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
  DesktopGame game(options);
  if (!game.Start(&error)) {
    std::fprintf(stderr, "headstart: %s\n", error.c_str());
    return 1;
  }
  return options.screenshot.empty() ? Play(window, game) : Capture(options, window, game);
}
