// Plays the game as a player would, through its UI only: it waits for each screen to open and settle, taps
// the screen's biggest button (START, RESTART, NEXT), and while a level runs it steers with the autoplay
// driver through a finger on the touch area (or lets the player run straight). With a player profile the
// driver's steering goes through a model of a person first (PlayerModel), and the hazard log can tell what
// cost the pieces and the run. The headless session counts and reports what happens; the desktop and
// browser builds use it as their autoplay:
//
//   AutoPilot pilot(scene.System<engine::UISystem>());
//   every frame: pilot.BeforeFrame(frameTime); engine::FrameLoop::Run(scene, frameTime); pilot.AfterFrame();
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "autoplay/AutoplayDriver.h"
#include "autoplay/Finger.h"
#include "autoplay/HazardLog.h"
#include "autoplay/PathCursor.h"
#include "autoplay/PlayerModel.h"
#include "autoplay/TouchSteering.h"
#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

class Panel;
class TouchManager;
namespace engine {
class UISystem;
}

class AutoPilot {
 public:
  // Clear of the desktop's mouse (0) and arrow keys (1).
  static constexpr int kPointer = 2;

  // What the pilot tells whoever watches it; every call comes from inside BeforeFrame.
  class Listener {
   public:
    virtual ~Listener() = default;
    // The button of the screen of `state` is about to be tapped; false holds the tap back.
    virtual bool BeforeTap(UIManager::State state) { return (void)state, true; }
    // A level began to run (the start button worked).
    virtual void OnRunStarted() {}
    // The level's run ended: lost (state Lose) or won (state Win).
    virtual void OnRunEnded(bool won) { (void)won; }
  };

  explicit AutoPilot(engine::UISystem& ui, bool steer = true);

  void SetListener(Listener* listener) { listener_ = listener; }
  // Plays as a person of that profile from the next attempt on, each attempt with its own seed drawn from
  // `seed`; none plays as the driver itself.
  void SetPlayer(const PlayerProfile* profile, uint64_t seed);
  // Keeps the hazard log from the next attempt on.
  void WatchHazards(bool watch) { watchHazards_ = watch; }
  // The hazards met in the current or last attempt.
  const HazardLog& Hazards() const { return hazards_; }
  // Input for the coming frame.
  void BeforeFrame(float frameTime);
  // Watches the frame that just ran.
  void AfterFrame();

  UIManager::State CurrentState() const { return state_; }
  // Frames since the state last changed.
  int FramesInState() const { return stateFrames_; }
  // How far along its track the player is, in percent (as of the last running frame).
  float Progress() const { return progress_; }
  // Why the pilot cannot go on (a screen without a button, a button that does nothing); empty while it can.
  const std::string& Problem() const { return problem_; }

 private:
  struct Tap {
    int settled = 0;  // frames the screen has been open
    int holding = 0;  // frames left before the finger lifts
    int waited = -1;  // frames since the last tap, -1 before one
    int tries = 0;
  };

  int Frames(float seconds) const;
  void ChangeState(UIManager::State state);
  void Run();
  void BeginRun();
  void FitDriver();
  void TapButton(const Panel* panel, const char* screen);
  float TrackProgress();

  engine::UISystem& ui_;
  bool steer_;
  Finger tapper_;
  TouchSteering steering_;
  AutoplayDriver driver_;
  std::optional<PlayerProfile> profile_;
  PlayerModel model_;
  uint64_t seed_ = 0;
  int runs_ = 0;  // attempts begun
  bool watchHazards_ = false;
  HazardLog hazards_;
  Listener* listener_ = nullptr;
  engine::Ref<TouchManager> touch_;
  PathCursor cursor_;
  UIManager::State state_ = UIManager::State::None;
  Tap tap_;
  int stateFrames_ = 0;
  float frameTime_ = 1.0f / 60;
  bool running_ = false;
  float progress_ = 0;
  std::string problem_;
};
