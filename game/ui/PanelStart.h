// The start screen: shows the level number, and its button starts the run.
#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

class Panel;
namespace engine {
class UIButton;
class UIText;
}  // namespace engine

class PanelStart : public Singleton<PanelStart> {
  ENGINE_COMPONENT(PanelStart)

 public:
  ::Panel* Panel() const { return _panel.Get(); }
  // Raised at the end of every start click.
  engine::Event OnStart;

  void HandleOnStartClick();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  void ShowLevel();
  engine::Routine ShowLevelAgain();

  engine::Ref<::Panel> _panel;
  engine::Ref<engine::UIText> _levelText;
  engine::Ref<engine::UIButton> _startButton;
};
