// The pause of a run, beside the game's states: the play screen's pause button, and coming back to a run from
// a hidden window or page, stop the game behind the pause panel (time stands still, sound is held, steering
// stops and the fingers are let go) until its continue button lets the run go on where it was. Outside a run
// it does nothing. It sits on an object that stays active, so the app can find it at any time.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Panel;
namespace engine {
class UIButton;
}

class PauseMenu : public engine::Component {
  ENGINE_COMPONENT(PauseMenu)

 public:
  // Stops the run behind the pause panel; while paused, it makes sure the run stays still (time may have
  // been set going again, e.g. by the window being shown again).
  void Pause();
  // Lets the paused run go on.
  void Continue();
  bool Paused() const { return paused_; }
  ::Panel* Panel() const;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;

 private:
  void HandleOnPauseClick();
  void Hold(bool held);

  engine::Ref<::Panel> _panel;
  engine::Ref<engine::UIButton> _pauseButton;
  engine::Ref<engine::UIButton> _continueButton;
  bool paused_ = false;
  bool wasPlaying_ = false;
};
