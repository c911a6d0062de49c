#include "game/ui/PauseMenu.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"
#include "game/ui/Panel.h"
#include "game/ui/UIManager.h"

void PauseMenu::VisitFields(engine::FieldVisitor& v) {
  v("_panel", _panel);
  v("_pauseButton", _pauseButton);
  v("_continueButton", _continueButton);
}

::Panel* PauseMenu::Panel() const {
  return _panel.Get();
}

void PauseMenu::OnCreate() {
  if (engine::UIButton* button = _pauseButton.Get())
    button->OnClick() += Callback(&PauseMenu::HandleOnPauseClick);
  if (engine::UIButton* button = _continueButton.Get()) button->OnClick() += Callback(&PauseMenu::Continue);
}

void PauseMenu::Pause() {
  UIManager* ui = UIManager::Default();
  if (!ui || ui->CurState() != UIManager::State::Play) return;
  if (paused_) return engine::Time::SetTimeScale(0);
  paused_ = true;
  Hold(true);
  if (::Panel* panel = _panel.Get()) panel->OpenPanel();
}

// The click sounds after the pause has held the game's sounds, so it is heard; a pause on hiding is silent.
void PauseMenu::HandleOnPauseClick() {
  Pause();
  if (UIManager* ui = UIManager::Default(); ui && paused_) ui->Click();
}

void PauseMenu::Continue() {
  if (!paused_) return;
  paused_ = false;
  Hold(false);
  if (::Panel* panel = _panel.Get()) panel->ClosePanel();
  if (UIManager* ui = UIManager::Default()) ui->Click();
}

// Steering and the player's following of the track stop with Playing; a finger held on the steering area is
// let go, so the run goes on only with a new drag.
void PauseMenu::Hold(bool held) {
  engine::Scene& scene = *gameObject().GetScene();
  engine::Time::SetTimeScale(held ? 0.0f : 1.0f);
  engine::AudioSystem::Of(scene).SetPaused(held);
  LevelManager* levels = LevelManager::Default();
  if (held) {
    wasPlaying_ = levels && levels->Playing();
    scene.System<engine::UISystem>().CancelPointers();
  }
  if (levels) levels->SetPlaying(held ? false : wasPlaying_);
}
