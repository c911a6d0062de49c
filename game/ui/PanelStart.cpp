/*
 * Writes the level number when the screen is enabled and once more shortly after. A start click
 * reports the start, sets the player moving, switches the UI to the play state, marks the level as
 * playing and finally raises OnStart.
 */
#include "game/ui/PanelStart.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "game/core/LevelManager.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/Panel.h"
#include "game/ui/ScreenText.h"
#include "game/ui/UIManager.h"

void PanelStart::VisitFields(engine::FieldVisitor& v) {
  v("_levelText", _levelText);
  v("_startButton", _startButton);
}

void PanelStart::OnCreate() {
  _panel = GetComponent<::Panel>();
  if (engine::UIButton* button = _startButton.Get())
    button->OnClick() += Callback(&PanelStart::HandleOnStartClick);
}

void PanelStart::OnEnable() {
  ShowLevel();
  StartRoutine(ShowLevelAgain());
}

void PanelStart::ShowLevel() {
  screen_text::Show(_levelText, "level " + std::to_string(screen_text::LevelNumber()));
}

// The level count may change just after the screen opens: show it again once that has settled.
engine::Routine PanelStart::ShowLevelAgain() {
  co_await engine::WaitSeconds(0.1f);
  ShowLevel();
}

void PanelStart::HandleOnStartClick() {
  screen_text::Report(engine::ProgressionStatus::Start);
  PlayerBase* player = PlayerBase::Default();
  // Without a player or its movement the click logs an error but still goes on to change the
  // screen.
  if (PlayerMovement* movement = player ? player->Movement() : nullptr)
    movement->SetMoveSpeed(false, 5);
  else
    engine::Log::Error("start screen: no player to start");
  if (UIManager* ui = UIManager::Default()) {
    ui->Click();
    ui->SetCurState(UIManager::State::Play);
  }
  if (LevelManager* levels = LevelManager::Default()) levels->SetPlaying(true);
  // Raised last, so listeners run after the state switch has been requested and the level manager,
  // if there is one, has been told to play.
  OnStart.Raise();
}
