// One switch of the settings panel: a tap on its button flips the player's switch it stands for, and the
// knob slides to the side that shows it (right and coloured for on, left and grey for off).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Preferences.h"

namespace engine {
class UIButton;
class UIImage;
class UIRect;
}  // namespace engine

class SettingSwitch : public engine::Component {
  ENGINE_COMPONENT(SettingSwitch)

 public:
  Preferences::Switch Which() const { return _switch; }
  void HandleOnClick();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  void ShowState();

  Preferences::Switch _switch = Preferences::Switch::Music;
  engine::Ref<engine::UIRect> _knob;
  engine::Ref<engine::UIImage> _track;
  engine::Color _onColor{0.18f, 0.83f, 0.48f, 1};
  engine::Color _offColor{0.45f, 0.42f, 0.52f, 1};
  float _knobTravel = 40;
  engine::Ref<engine::UIButton> _button;
};
