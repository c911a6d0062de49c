/*
 * Decides on which frame a picture is due. Without a wanted screen it compares the frame number
 * with the limit; otherwise Due() counts in shown_ how many frames in a row the UI has been in the
 * wanted state, and on the way opens the pause or settings panel itself. Due() must therefore be
 * called once per frame.
 */
#include "app/common/ScreenshotTimer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIButton.h"
#include "game/ui/Panel.h"
#include "game/ui/PauseMenu.h"

namespace {

// Which screen a request names, as the game's state.
UIManager::State ScreenState(const std::string& name) {
  if (name == "play" || name == "pause") return UIManager::State::Play;
  if (name == "lose") return UIManager::State::Lose;
  if (name == "win") return UIManager::State::Win;
  // "settings" ends up here as well, because its panel opens over the start screen.
  return UIManager::State::Start;
}

// Taps the start screen's settings button, as a finger would.
void OpenSettings() {
  const UIManager* ui = UIManager::Default();
  const Panel* start = ui ? ui->PanelStart.Get() : nullptr;
  const engine::Transform* content = start ? start->transform().Find("Content") : nullptr;
  const engine::Transform* button = content ? content->Find("SettingsButton") : nullptr;
  if (engine::UIButton* tap = button ? button->gameObject().GetComponent<engine::UIButton>() : nullptr)
    tap->Click();
}

}  // namespace

ScreenshotTimer::ScreenshotTimer(const ScreenshotRequest& request)
    : waiting_(!request.when.empty()),
      pause_(request.when == "pause"),
      state_(ScreenState(request.when)),
      settings_(request.when == "settings"),
      frames_(request.frames) {}

bool ScreenshotTimer::Due(int frame) {
  if (!waiting_) return frame >= frames_;
  const UIManager* ui = UIManager::Default();
  // Any frame in another state, or without a UI, starts the count again from 0.
  shown_ = ui && ui->CurState() == state_ ? shown_ + 1 : 0;
  if (pause_) {
    // Equality makes this happen once per count: the run is paused at frame 240 and pictured at
    // 300. A count above 0 also means that ui is not null.
    if (shown_ == kRunningFrames)
      if (PauseMenu* pause = ui->gameObject().GetScene()->FindObjectOfType<PauseMenu>()) pause->Pause();
    return shown_ >= kRunningFrames + kSettledFrames;
  }
  if (settings_ && shown_ == kSettledFrames) OpenSettings();
  const int settled = state_ == UIManager::State::Play ? kRunningFrames : kSettledFrames;
  // For "settings" the tap comes at frame 60 and the picture at 120, which leaves the panel as
  // long to settle as the screen had.
  return shown_ >= (settings_ ? 2 * settled : settled);
}
