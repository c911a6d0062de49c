// The steering area: turns horizontal drags into a sideways position between -1 and 1, measured as a fraction
// of the screen width, and hands it to the player's movement. The position is absolute: lifting the finger
// keeps the player where it was steered. Only the first finger down steers; a second one steers once the
// first has lifted.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/PointerRouter.h"

class TouchManager : public engine::Component, public engine::DragHandler {
  ENGINE_COMPONENT(TouchManager)

 public:
  float deltaX = 0;

  void OnDrag(const engine::PointerEvent& eventData) override;
  void OnPointerDown(const engine::PointerEvent& eventData) override;
  void OnPointerUp(const engine::PointerEvent& eventData) override;

 private:
  void Forget(int index);

  // The fingers down on the area, first pressed first.
  std::array<int, engine::PointerRouter::kMaxPointers> fingers_{};
  int fingerCount_ = 0;
};
