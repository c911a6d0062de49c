/*
 * Plays the game through its touch input, choosing before each frame, by the UI's current state,
 * between steering a level and tapping a screen's button. A change of state lifts both fingers and
 * resets the timers, so no press carries over into the next screen. AfterFrame must follow the
 * frame, as the driver then observes what its steering led to.
 */
#include "app/common/AutoPilot.h"

#include "app/common/ScreenButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/LevelManager.h"
#include "game/core/MainData.h"
#include "game/player/PlayerBase.h"
#include "game/player/TouchManager.h"
#include "game/ui/Panel.h"

namespace {

constexpr int kHoldFrames = 3;  // a tap's press lasts this many frames
constexpr float kDriverFrameTime = 1.0f / 60;

}  // namespace

void AutoPilot::Enter(UIManager::State state) {
  state_ = state;
  open_ = 0;
  running_ = false;
  steering_.Lift();
  tapper_.Lift();
  holding_ = 0;
}

void AutoPilot::BeforeFrame(float frameTime) {
  const UIManager* ui = UIManager::Default();
  if (!ui) return;
  if (ui->CurState() != state_) Enter(ui->CurState());
  switch (state_) {
    case UIManager::State::Play:
      return Steer(frameTime);
    case UIManager::State::Start:
      return Tap(ui->PanelStart.Get(), frameTime);
    case UIManager::State::Lose:
      return Tap(ui->PanelLose.Get(), frameTime);
    case UIManager::State::Win:
      return Tap(ui->PanelWin.Get(), frameTime);
    case UIManager::State::None:
      return;
  }
}

void AutoPilot::AfterFrame() {
  if (running_) driver_.Observe();
}

void AutoPilot::Steer(float frameTime) {
  const LevelManager* levels = LevelManager::Default();
  if (!levels || !levels->Playing()) return steering_.Lift();
  // The driver begins on the first frame the level is really playing, and waits for later frames
  // while the player or scene is missing.
  if (!running_) {
    PlayerBase* player = PlayerBase::Default();
    engine::Scene* scene = engine::Scene::Current();
    if (!player || !scene) return;
    touch_ = scene->FindObjectOfType<TouchManager>();
    driver_.Begin(*player, kDriverFrameTime);
    running_ = true;
  }
  TouchManager* touch = touch_.Get();
  const MainData* settings = MainData::Default();
  if (!touch || !settings) return;
  steering_.Steer(*touch, driver_.Steer(touch->deltaX), settings->SlideRatio(), frameTime);
}

void AutoPilot::Tap(const Panel* panel, float frameTime) {
  // A press made before frame 1 is held through frames 1, 2 and 3 and lifted before frame 4. The
  // open time stands still meanwhile.
  if (holding_ > 0) {
    if (--holding_ == 0) tapper_.Lift();
    return;
  }
  if (!panel) return;
  const bool open = panel->CurState() == Panel::State::Opened && panel->gameObject().ActiveInHierarchy();
  // Any frame in which the panel is not fully open starts the wait again from 0.
  open_ = open ? open_ + frameTime : 0;
  if (open_ < kScreenSeconds) return;
  open_ = 0;
  if (const std::optional<engine::Vec2> point = ButtonPoint(ui_, panel->gameObject())) {
    tapper_.Press(*point);
    holding_ = kHoldFrames;
  }
}
