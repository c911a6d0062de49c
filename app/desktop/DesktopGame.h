// The game in the desktop window: the application with its save folder, the game loaded from the assets,
// and one frame of it drawn. Input comes from the mouse (a finger), the arrow keys (drags) and, with
// --autoplay, the autoplay driver.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/common/GameLoader.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/KeySteering.h"
#include "autoplay/AutoPilot.h"
#include "engine/services/Application.h"
#include "gfx/SceneRenderer.h"

class DesktopWindow;

class DesktopGame {
 public:
  static constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit DesktopGame(const DesktopOptions& options) : options_(options) {}
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Needs the window's GL context to be current; false with a reason.
  bool Start(std::string* error);
  // One frame of `frameTime` seconds on a framebuffer of this size; `steer` is the arrow keys' direction.
  void Frame(float frameTime, int width, int height, int steer);
  // The window was minimised (false) or brought back (true): the game pauses through the social SDK.
  void SetShown(bool shown);
  void Quit();

  engine::Application& App() { return *app_; }
  int DrawCalls() const { return renderer_.DrawCalls(); }
  // The autoplay, with --autoplay or --straight.
  AutoPilot* Pilot() { return pilot_ ? &*pilot_ : nullptr; }

 private:
  std::filesystem::path SaveFolder();

  DesktopOptions options_;
  gfx::SceneRenderer renderer_;
  std::unique_ptr<engine::Application> app_;
  std::unique_ptr<GameLoader> loader_;
  std::optional<AutoPilot> pilot_;
  std::optional<KeySteering> keys_;
  std::filesystem::path freshFolder_;  // developer mode's own save folder, removed at the end
};
