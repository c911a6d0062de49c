#include "app/common/ScreenshotTimer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/PauseMenu.h"

namespace {

// Which screen a request names, as the game's state.
UIManager::State ScreenState(const std::string& name) {
  if (name == "play" || name == "pause") return UIManager::State::Play;
  if (name == "lose") return UIManager::State::Lose;
  if (name == "win") return UIManager::State::Win;
  return UIManager::State::Start;
}

}  // namespace

ScreenshotTimer::ScreenshotTimer(const ScreenshotRequest& request)
    : waiting_(!request.when.empty()),
      pause_(request.when == "pause"),
      state_(ScreenState(request.when)),
      frames_(request.frames) {}

bool ScreenshotTimer::Due(int frame) {
  if (!waiting_) return frame >= frames_;
  const UIManager* ui = UIManager::Default();
  shown_ = ui && ui->CurState() == state_ ? shown_ + 1 : 0;
  if (pause_) {
    if (shown_ == kRunningFrames)
      if (PauseMenu* pause = ui->gameObject().GetScene()->FindObjectOfType<PauseMenu>()) pause->Pause();
    return shown_ >= kRunningFrames + kSettledFrames;
  }
  return shown_ >= (state_ == UIManager::State::Play ? kRunningFrames : kSettledFrames);
}
