// A component that also derives from DragHandler receives the pointer events of presses that begin on its
// object (or on a child without a handler of its own): OnPointerDown at the press, OnDrag for every move
// while pressed, wherever the pointer goes, and OnPointerUp at the release.
#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine {

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
  virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
};

}  // namespace engine
