// The game in the desktop window: the desktop's side of the game host. It brings the window's framebuffer,
// the mouse (a finger) and the arrow keys (drags), the renderer, presenting and screenshots, and the save
// folder (the player's own, or in developer mode a fresh one removed at the end).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/common/GameHost.h"
#include "app/common/GamePlatform.h"
#include "app/common/KeySteering.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/DesktopPointer.h"
#include "gfx/SceneRenderer.h"

class DesktopWindow;

class DesktopGame final : private GamePlatform {
 public:
  static constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  DesktopGame(DesktopWindow& window, const DesktopOptions& options)
      : window_(window), options_(options), host_(*this) {}
  ~DesktopGame() override;
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Needs the window's GL context to be current; false with a reason.
  bool Start(std::string* error);
  GameHost& Host() { return host_; }
  int DrawCalls() const { return renderer_.DrawCalls(); }

 private:
  ScreenSize Screen() const override;
  void Attach(engine::UISystem& ui) override;
  void Detach() override;
  void PollInput(float frameTime) override;
  void Draw(engine::Scene& scene, ScreenSize screen) override;
  void Present() override;
  bool Capture(const std::string& file, ScreenSize screen, std::string* error) override;

  std::filesystem::path SaveFolder();
  // The arrow keys' direction: -1 while left is held, 1 for right, 0 for neither (or both).
  int Steering() const;

  DesktopWindow& window_;
  DesktopOptions options_;
  gfx::SceneRenderer renderer_;
  DesktopPointer pointer_;
  engine::UISystem* ui_ = nullptr;
  std::optional<KeySteering> keys_;
  std::filesystem::path freshFolder_;  // developer mode's own save folder, removed at the end
  GameHost host_;                      // last: it goes first, while what it detaches is still there
};
