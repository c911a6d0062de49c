// Plays the loaded game the way a player would, through the real UI, frame by frame at a fixed frame time:
// waits for each screen to open and settle, taps its biggest button (START, RESTART, NEXT), and while a level
// runs either steers with the autoplay driver through a finger on the touch area or runs straight. It goes
// on until the wanted number of levels is won, restarting lost levels up to a number of attempts, and reports
// every attempt as it ends.
#pragma once

#include <functional>
#include <optional>

#include "app/common/AutoplayDriver.h"
#include "app/common/Finger.h"
#include "app/common/RunReport.h"
#include "app/common/TouchSteering.h"
#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

class Panel;
class TouchManager;
namespace engine {
class Application;
class UISystem;
}  // namespace engine

struct PlayOptions {
  int levels = 1;
  bool autoplay = false;
  int maxAttempts = 5;  // per level
  float frameTime = 1.0f / 60;
  float attemptSeconds = 240;  // of play before an attempt counts as stuck
  float screenSeconds = 30;    // on one screen before the run counts as stuck
};

class PlaySession {
 public:
  using AttemptHandler = std::function<void(const AttemptRecord&)>;

  PlaySession(engine::Application& app, PlayOptions options);

  // Told of every attempt the moment it ends.
  void OnAttempt(AttemptHandler handler) { onAttempt_ = std::move(handler); }
  // Called after every frame (the headless app passes the log on there).
  void AfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }
  // Runs until the levels are won or the run stops; fills `report`.
  void Run(RunReport& report);

 private:
  struct Tap {
    int settled = 0;  // frames the screen has been open
    int holding = 0;  // frames left before the finger lifts
    int waited = -1;  // frames since the last tap, -1 before one
    int tries = 0;
  };

  int Frames(float seconds) const;
  void Tick(RunReport& report);
  void OnPlay(RunReport& report);
  void BeginAttempt();
  void EndAttempt(RunReport& report);
  void Record(RunReport& report, const AttemptRecord& record);
  void TapButton(RunReport& report, const Panel* panel, const char* screen, UIManager::State state);
  void BeforeTap(RunReport& report, UIManager::State state);
  AttemptRecord WinRecord() const;
  float Progress() const;
  void Stop(RunReport& report, std::string reason);

  engine::Application& app_;
  PlayOptions options_;
  engine::UISystem& ui_;
  Finger tapper_;
  TouchSteering steering_;
  AutoplayDriver driver_;
  AttemptHandler onAttempt_;
  std::function<void()> afterFrame_;
  engine::Ref<TouchManager> touch_;

  UIManager::State lastState_ = UIManager::State::None;
  Tap tap_;
  int stateFrames_ = 0;
  bool running_ = false;  // an attempt is under way
  bool winPending_ = false;
  bool done_ = false;
  int level_ = 0;
  int attemptsOnLevel_ = 0;
  int won_ = 0;
  float progress_ = 0;
};
