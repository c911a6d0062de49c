/*
 * Connects the game host to the desktop window: the host calls back into the overrides here for
 * screen size, input, drawing and captures. Start() has to succeed first, and input may be polled
 * only between Attach() and Detach(), as PollInput() uses ui_ and keys_ unchecked.
 */
#include "app/desktop/DesktopGame.h"

#include <GLFW/glfw3.h>
#include <unistd.h>

#include "app/desktop/DesktopWindow.h"
#include "gfx/FrameCapture.h"

namespace fs = std::filesystem;

DesktopGame::~DesktopGame() {
  // The host is stopped before the folder it saves into is deleted.
  host_.Stop();
  std::error_code ignored;
  if (!freshFolder_.empty()) fs::remove_all(freshFolder_, ignored);
}

// Developer mode never touches the player's progress: it plays in a fresh folder unless told otherwise.
fs::path DesktopGame::SaveFolder() {
  if (!options_.save.empty()) return options_.save;
  if (options_.level <= 0) return engine::Store::DefaultFolder();
  // Set on this path alone, so the destructor cannot delete a folder given with --save or the
  // player's own.
  freshFolder_ = fs::temp_directory_path() / ("headstart-developer-" + std::to_string(::getpid()));
  std::error_code ignored;
  // Clears what an earlier process with the same id may have left, so the save really starts
  // empty.
  fs::remove_all(freshFolder_, ignored);
  return freshFolder_;
}

bool DesktopGame::Start(std::string* error) {
  if (!renderer_.Init(kFont, error)) return false;
  HostOptions options{.saveFolder = SaveFolder(),
                      .assets = GameLoader::FindAssets(options_.assets),
                      .level = options_.level,
                      .autoplay = options_.autoplay,
                      .straight = options_.straight,
                      // Screenshots are the same on every machine: no sound card needed, nothing heard.
                      .sound = options_.screenshot.empty(),
                      .screenshot = {options_.screenshot, options_.frames, options_.when}};
  return host_.Start(options, error);
}

ScreenSize DesktopGame::Screen() const {
  return {window_.FramebufferWidth(), window_.FramebufferHeight()};
}

void DesktopGame::Attach(engine::UISystem& ui) {
  ui_ = &ui;
  pointer_.Attach(window_.Handle());
  keys_.emplace(ui);
}

void DesktopGame::Detach() {
  // The pointer needs no such reset, since it holds the UI only during Deliver().
  keys_.reset();
  ui_ = nullptr;
}

void DesktopGame::PollInput(float frameTime) {
  // Deliver() comes first because it polls GLFW's events, which also update the key states that
  // Steering() reads.
  pointer_.Deliver(*ui_);
  keys_->Steer(Steering(), frameTime);
}

int DesktopGame::Steering() const {
  return (window_.KeyDown(GLFW_KEY_RIGHT) ? 1 : 0) - (window_.KeyDown(GLFW_KEY_LEFT) ? 1 : 0);
}

void DesktopGame::Draw(engine::Scene& scene, ScreenSize screen) {
  renderer_.Render(scene, screen.width, screen.height);
}

void DesktopGame::Present() {
  window_.Present();
}

bool DesktopGame::Capture(const std::string& file, ScreenSize screen, std::string* error) {
  return gfx::CaptureFramePng(file, screen.width, screen.height, error);
}
