#include "game/ui/PanelWin.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "game/core/LevelManager.h"
#include "game/core/MoneyManager.h"
#include "game/track/Finish.h"
#include "game/track/Multiplier.h"
#include "game/ui/Panel.h"
#include "game/ui/ScreenText.h"
#include "game/ui/UIManager.h"

void PanelWin::VisitFields(engine::FieldVisitor& v) {
  v("_levelText", _levelText);
  v("_rewardText", _rewardText);
  v("_nextButton", _nextButton);
}

void PanelWin::OnCreate() {
  _panel = GetComponent<::Panel>();
  if (engine::UIButton* button = _nextButton.Get())
    button->OnClick() += Callback(&PanelWin::HandleOnNextClick);
}

void PanelWin::OnEnable() {
  _wonFinish = Finish::Default();
  if (!_wonFinish) engine::Log::Error("win screen: no finish in the level, no reward");
  _reward = 0;
  _rewardDue = true;
  ShowTexts();
  StartRoutine(CreditReward());
}

void PanelWin::ShowTexts() {
  screen_text::Show(_levelText, "level " + std::to_string(screen_text::LevelNumber()) + " passed!");
  screen_text::Show(_rewardText, "YOU REWARD: " + std::to_string(Reward()));
}

// Read anew while the level won stands; once it has been replaced, the last reward read is the one earned.
int PanelWin::Reward() {
  if (const Finish* finish = _wonFinish.Get()) _reward = finish->FinishPieceCount();
  return _reward;
}

void PanelWin::CreditOnce() {
  if (!_rewardDue) return;
  _rewardDue = false;
  MoneyManager::EarnMoney(Reward());
}

// The reward reaches the money store a tenth of a second after the screen opens.
engine::Routine PanelWin::CreditReward() {
  co_await engine::WaitSeconds(0.1f);
  ShowTexts();
  CreditOnce();
}

// A tap before the credit pays the reward now, before the next level replaces the finish that holds it and
// before the raised level count is stored.
void PanelWin::HandleOnNextClick() {
  screen_text::Report(engine::ProgressionStatus::Complete);
  UIManager* ui = UIManager::Default();
  if (ui) ui->Click();
  CreditOnce();
  if (LevelManager* levels = LevelManager::Default()) levels->NextLevel();
  if (ui) ui->SetCurState(UIManager::State::Start);
}
