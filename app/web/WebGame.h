// The game on the page's canvas: the browser's side of the game host. It brings the canvas with its WebGL2
// context and the renderer, the pacing of the browser's animation frames (at most 60 game frames a second),
// and the save folder in the browser's storage, written through after every save. The page tells it of
// pointers (straight to the UI), of the arrow keys held (they steer as on the desktop), of the page being
// hidden or shown, and of the safe area.
#pragma once

#include <optional>
#include <string>

#include "app/common/GameHost.h"
#include "app/common/GamePlatform.h"
#include "app/common/KeySteering.h"
#include "app/web/SaveWatcher.h"
#include "app/web/WebFramePacer.h"
#include "app/web/WebOptions.h"
#include "gfx/SceneRenderer.h"

class WebGame final : private GamePlatform {
 public:
  static constexpr const char* kCanvas = "#canvas";
  static constexpr const char* kSaveFolder = "/save";
  static constexpr const char* kDeveloperSaveFolder = "/developer-save";
  static constexpr const char* kAssets = "/assets";
  static constexpr const char* kFont = "/fonts/DejaVuSans-Bold.ttf";

  explicit WebGame(WebOptions options) : options_(options), host_(*this) {}

  // Makes the GL context, the renderer and the application and loads the game; false with a reason.
  bool Start(std::string* error);
  // One animation frame of the browser.
  void Tick(double nowMs);
  void SetShown(bool shown);
  void SetSafeArea(float left, float top, float right, float bottom);
  // The arrow keys held now: -1 left, 1 right, 0 neither (or both).
  void SetSteering(int direction) { steering_ = direction; }

  engine::Application& App() { return host_.App(); }
  gfx::SceneRenderer& Renderer() { return renderer_; }
  int Frames() const { return host_.Frames(); }
  // Milliseconds the last game frame took to update and draw.
  double LastFrameMs() const { return lastFrameMs_; }

 private:
  bool CreateContext(std::string* error);
  ScreenSize Screen() const override;
  void Attach(engine::UISystem& ui) override { keys_.emplace(ui); }
  void Detach() override { keys_.reset(); }
  void PollInput(float frameTime) override { keys_->Steer(steering_, frameTime); }
  void Draw(engine::Scene& scene, ScreenSize screen) override;
  void FlushStorage(bool hiding) override;

  WebOptions options_;
  gfx::SceneRenderer renderer_;
  std::optional<SaveWatcher> saves_;  // none in developer mode, which keeps no progress
  WebFramePacer pacer_;
  std::optional<KeySteering> keys_;
  int steering_ = 0;
  double lastFrameMs_ = 0;
  GameHost host_;  // last: it goes first
};
