// The settings panel: opened by the settings button of the start screen above it, closed by its own button;
// it holds the switches (SettingSwitch) for music, sound effects and vibration. Its shade takes the taps
// that would reach the start screen behind it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Panel;
namespace engine {
class UIButton;
}

class PanelSettings : public engine::Component {
  ENGINE_COMPONENT(PanelSettings)

 public:
  ::Panel* Panel() const { return _panel.Get(); }

  void HandleOnOpenClick();
  void HandleOnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;

 private:
  engine::Ref<::Panel> _panel;
  engine::Ref<engine::UIButton> _openButton;
  engine::Ref<engine::UIButton> _closeButton;
};
