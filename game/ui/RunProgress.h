// The run's place on the play screen: the level number and a bar that fills from the start of the track to
// the finish line as the player runs along it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class UIRect;
class UIText;
}  // namespace engine

class RunProgress : public engine::Component {
  ENGINE_COMPONENT(RunProgress)

 public:
  // How far the player has come from the start of the track to the finish line, 0 to 1; 0 without a player
  // on a track or without a finish.
  static float Along();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowFill(float along);

  engine::Ref<engine::UIText> _levelText;
  engine::Ref<engine::UIRect> _fill;
};
