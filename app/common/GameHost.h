// The game in a window or on a page, the same on every platform: it loads the game, runs its frames (input,
// the engine's frame, the autoplay, the draw), saves what a frame changed in the store, pauses while the
// platform is hidden, and takes the screenshot asked for. The platform (GamePlatform) brings the surface,
// input, drawing and storage, and paces the frames:
//
//   GameHost host(platform);
//   host.Start(options, &error);
//   whenever the platform's pacer says: host.Frame(frameTime);   on hiding and showing: host.SetShown(shown);
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/common/GameLoader.h"
#include "app/common/GamePlatform.h"
#include "app/common/ScreenshotTimer.h"
#include "autoplay/AutoPilot.h"
#include "engine/services/Application.h"

struct HostOptions {
  std::filesystem::path saveFolder;
  std::filesystem::path assets;
  int level = 0;          // developer mode when above 0: starts on that level and shows the frame rate
  bool autoplay = false;  // the autoplay steers and taps the screens' buttons
  bool straight = false;  // the screens' buttons are tapped for the player, who runs straight
  bool sound = true;      // opens the sound device; without it sounds are only recorded
  ScreenshotRequest screenshot;
};

// How the screenshot went: the frame it was taken after, or why there is none.
struct ScreenshotResult {
  int frames = 0;
  std::string error;
};

class GameHost {
 public:
  explicit GameHost(GamePlatform& platform) : platform_(platform) {}
  ~GameHost() { Stop(); }
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Makes the application in the save folder and loads the game; false with a reason.
  bool Start(const HostOptions& options, std::string* error);
  // Start in two halves, for a platform that starts in short steps: Open makes the application and the
  // loader (the platform may bring in data through Loader() between), Finish loads the main scene.
  void Open(const HostOptions& options);
  bool Finish(const HostOptions& options, std::string* error);
  GameLoader& Loader() { return *loader_; }
  // One frame of `frameTime` seconds, drawn and presented.
  void Frame(float frameTime);
  // The platform was hidden (false) or shown again (true): the game pauses through the social SDK, and on
  // hiding drops the pointers' presses and saves; a run stays paused behind the pause panel once shown.
  void SetShown(bool shown);
  // The game goes: the platform's input first, then the autoplay, then the application.
  void Stop();

  bool Shown() const { return shown_; }
  engine::Application& App() { return *app_; }
  // Frames run since the start.
  int Frames() const { return frames_; }
  // With a screenshot asked for: set once the picture is written or waiting for it was given up.
  const std::optional<ScreenshotResult>& Screenshot() const { return screenshot_; }

 private:
  void Load(const HostOptions& options);
  void KeepProgress();
  bool TakeScreenshot(ScreenSize screen);

  GamePlatform& platform_;
  std::unique_ptr<engine::Application> app_;
  std::unique_ptr<GameLoader> loader_;
  std::optional<AutoPilot> pilot_;
  std::optional<ScreenshotTimer> timer_;
  ScreenshotRequest request_;
  std::optional<ScreenshotResult> screenshot_;
  bool attached_ = false;
  bool shown_ = true;
  int frames_ = 0;
};
