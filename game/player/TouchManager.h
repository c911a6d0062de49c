// The steering area: turns horizontal drags into a sideways position between -1 and 1, measured as a fraction
// of the screen width, and hands it to the player's movement. The position is absolute: lifting the finger
// keeps the player where it was steered.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"

class TouchManager : public engine::Component, public engine::DragHandler {
  ENGINE_COMPONENT(TouchManager)

 public:
  float deltaX = 0;

  void OnDrag(const engine::PointerEvent& eventData) override;
};
