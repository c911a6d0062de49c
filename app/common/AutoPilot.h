// The autoplay driver for the apps that run on a real clock (window and browser): one call before every
// frame, so the app keeps its own frame loop. It steers with the driver through a finger on the touch area
// while a level runs, and taps each screen's button (START, RESTART, NEXT) once the screen has been open for
// a moment, so that someone watching sees every screen (again a moment later if the tap changed nothing).
#pragma once

#include "app/common/AutoplayDriver.h"
#include "app/common/Finger.h"
#include "app/common/TouchSteering.h"
#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

class Panel;
class TouchManager;
namespace engine {
class UISystem;
}

class AutoPilot {
 public:
  static constexpr float kScreenSeconds = 1.0f;  // a screen stays this long before its button is tapped
  static constexpr int kTapPointer = 7;          // clear of the mouse and the first touches

  explicit AutoPilot(engine::UISystem& ui) : ui_(ui), tapper_(ui, kTapPointer), steering_(ui) {}

  // Before a frame that lasts `frameTime` seconds.
  void BeforeFrame(float frameTime);
  // After that frame.
  void AfterFrame();

 private:
  void Enter(UIManager::State state);
  void Steer(float frameTime);
  void Tap(const Panel* panel, float frameTime);

  engine::UISystem& ui_;
  Finger tapper_;
  TouchSteering steering_;
  AutoplayDriver driver_;
  engine::Ref<TouchManager> touch_;
  UIManager::State state_ = UIManager::State::None;
  float open_ = 0;   // seconds the screen has been open and settled
  int holding_ = 0;  // frames left before the tapping finger lifts
  bool running_ = false;
};
