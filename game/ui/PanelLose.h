// The lose screen: shows which level failed, and its button builds the same level anew.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Panel;
namespace engine {
class UIButton;
class UIText;
}  // namespace engine

class PanelLose : public engine::Component {
  ENGINE_COMPONENT(PanelLose)

 public:
  ::Panel* Panel() const { return _panel.Get(); }

  void HandleOnRestartClick();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Ref<::Panel> _panel;
  engine::Ref<engine::UIText> _levelText;
  engine::Ref<engine::UIButton> _restartButton;
};
