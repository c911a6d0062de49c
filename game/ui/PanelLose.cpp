/*
 * Shows the failed level each time the screen is enabled. A restart click reports the failure,
 * selects the current level index again and sends the UI back to its start state.
 */
#include "game/ui/PanelLose.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "game/core/LevelManager.h"
#include "game/ui/Panel.h"
#include "game/ui/ScreenText.h"
#include "game/ui/UIManager.h"

void PanelLose::VisitFields(engine::FieldVisitor& v) {
  v("_levelText", _levelText);
  v("_restartButton", _restartButton);
}

void PanelLose::OnCreate() {
  _panel = GetComponent<::Panel>();
  if (engine::UIButton* button = _restartButton.Get())
    button->OnClick() += Callback(&PanelLose::HandleOnRestartClick);
}

void PanelLose::OnEnable() {
  screen_text::Show(_levelText, "level " + std::to_string(screen_text::LevelNumber()) + " failed!");
}

void PanelLose::HandleOnRestartClick() {
  // The report reads the level number at the moment of the call, so it goes out before the level
  // is selected again.
  screen_text::Report(engine::ProgressionStatus::Fail);
  if (LevelManager* levels = LevelManager::Default()) levels->SelectLevel(levels->CurrentLevelIndex, false);
  if (UIManager* ui = UIManager::Default()) {
    ui->SetCurState(UIManager::State::Start);
    ui->Click();
  }
}
