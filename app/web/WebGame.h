// The game on the page's canvas: the browser's side of the game host. It brings the canvas with its WebGL2
// context and the renderer, the pacing of the browser's animation frames (at most 60 game frames a second)
// and the canvas's pixels per CSS pixel, adapted to the time between frames (RenderScale), and the save
// folder in the browser's storage, written through after each frame that saved. The page tells it of
// pointers (straight to the UI), of the arrow keys held (they steer as on the desktop), of the page being
// hidden or shown, and of the safe area.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/common/GameHost.h"
#include "app/common/GamePlatform.h"
#include "app/common/KeySteering.h"
#include "app/web/GeneratedSounds.h"
#include "app/web/RenderScale.h"
#include "app/web/SaveSync.h"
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

  // The canvas's pixels per CSS pixel until the frame times say more (see RenderScale).
  static constexpr float kStartPixelRatio = 2;

  enum class Started { NotYet, Done, Failed };

  explicit WebGame(WebOptions options);

  // The start, a short step a call, each meant for a task of its own so that the page stays responsive: the
  // GL context (its shaders left compiling), the font's atlas, the sounds (GeneratedSounds), the application,
  // the sound device, the data files' index, what the main scene refers to (a few at a time), the rest of the
  // renderer, then the main scene. Failed comes with a reason.
  Started StartStep(std::string* error);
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
  // Of that, milliseconds the renderer took to gather the scene and issue its WebGL calls.
  double LastDrawMs() const { return lastDrawMs_; }

 private:
  bool CreateContext(std::string* error);
  HostOptions Options() const;
  bool MakeSomeSounds(std::string* error);
  void IndexSome();
  void Prefetch();
  ScreenSize Screen() const override;
  void Attach(engine::UISystem& ui) override { keys_.emplace(ui); }
  void Detach() override { keys_.reset(); }
  void PollInput(float frameTime) override { keys_->Steer(steering_, frameTime); }
  void Draw(engine::Scene& scene, ScreenSize screen) override;
  void FlushStorage(bool hiding) override;
  void Vibrate(int milliseconds) override;

  WebOptions options_;
  gfx::SceneRenderer renderer_;
  std::optional<SaveSync> saves_;  // none in developer mode, which keeps no progress
  WebFramePacer pacer_;
  std::optional<KeySteering> keys_;
  int steering_ = 0;
  RenderScale scale_;
  double lastFrameMs_ = 0;
  double lastDrawMs_ = 0;
  float shownRatio_ = 0;     // the ratio the page sizes the canvas at
  double lastFrameAt_ = -1;  // the animation frame's time stamp of the last game frame
  // Work a step of the start goes on with before it gives the page its turn.
  static constexpr double kStepMs = 6;
  int step_ = 0;
  GeneratedSounds sounds_{kAssets};
  std::vector<std::string> references_;  // of the main scene, brought in before it loads
  size_t prefetched_ = 0;
  GameHost host_;  // last: it goes first
};
