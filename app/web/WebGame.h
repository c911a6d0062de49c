// The game on the page's canvas: the application with its save folder, the renderer on a WebGL2 context,
// and the game frame that the browser's animation frames run at most 60 times a second. The page tells it
// of pointers, of the page being hidden or shown, and of the safe area; the game is paused while hidden
// (the social SDK's hide callback), saves then, and comes back without a catch-up jump.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/common/AutoPilot.h"
#include "app/common/GameLoader.h"
#include "app/web/SaveWatcher.h"
#include "app/web/WebFramePacer.h"
#include "app/web/WebOptions.h"
#include "engine/services/Application.h"
#include "gfx/SceneRenderer.h"

class WebGame {
 public:
  static constexpr const char* kCanvas = "#canvas";
  static constexpr const char* kSaveFolder = "/save";
  static constexpr const char* kDeveloperSaveFolder = "/developer-save";
  static constexpr const char* kAssets = "/assets";
  static constexpr const char* kFont = "/fonts/DejaVuSans-Bold.ttf";

  explicit WebGame(WebOptions options) : options_(options) {}

  // Makes the GL context, the renderer and the application and loads the game; false with a reason.
  bool Start(std::string* error);
  // One animation frame of the browser.
  void Tick(double nowMs);
  void SetShown(bool shown);
  void SetSafeArea(float left, float top, float right, float bottom);

  engine::Application& App() { return *app_; }
  gfx::SceneRenderer& Renderer() { return renderer_; }
  int Frames() const { return frames_; }
  // Milliseconds the last game frame took to update and draw.
  double LastFrameMs() const { return lastFrameMs_; }

 private:
  bool CreateContext(std::string* error);
  void KeepProgress();
  void Save();

  WebOptions options_;
  gfx::SceneRenderer renderer_;
  std::unique_ptr<engine::Application> app_;
  std::unique_ptr<GameLoader> loader_;
  std::optional<AutoPilot> pilot_;
  std::optional<SaveWatcher> saves_;
  WebFramePacer pacer_;
  bool shown_ = true;
  int frames_ = 0;
  double lastFrameMs_ = 0;
};
