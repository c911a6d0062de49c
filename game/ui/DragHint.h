// The steering hint of the first levels: a hand that slides from side to side over the track while the run
// begins, and goes away for the rest of the run at the first drag that steers the player.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class UIRect;
}  // namespace engine
class TouchManager;

class DragHint : public engine::Component {
  ENGINE_COMPONENT(DragHint)

 public:
  // Whether the hand shows now.
  bool Showing() const;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Hide();

  engine::Ref<engine::GameObject> _visual;
  engine::Ref<engine::UIRect> _hand;
  int32_t _lastLevel = 2;  // shown up to this level number
  float _sweep = 110;      // canvas units either side of the middle
  float _period = 1.6f;    // seconds of one sweep there and back
  engine::Ref<TouchManager> _touch;
  float _steerAtStart = 0;
  float _time = 0;
};
