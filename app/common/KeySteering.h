// The arrow keys steer as a finger would: holding one presses a finger on the touch area and drags it
// sideways at a steady pace, letting go lifts it. Near the screen's edge the finger lifts and presses again
// in the middle, as a thumb does; steering is relative, so that changes nothing of where the player goes.
#pragma once

#include "autoplay/Finger.h"

namespace engine {
class UISystem;
}

class KeySteering {
 public:
  static constexpr float kSpeed = 0.8f;  // screen widths per second
  static constexpr int kPointer = -2;    // clear of the mouse, the page's fingers and taps (-1)

  explicit KeySteering(engine::UISystem& ui) : ui_(ui), finger_(ui, kPointer) {}

  // Before each frame: `direction` is -1 while left is held, 1 for right, 0 for neither (or both).
  void Steer(int direction, float frameTime);

 private:
  bool PressNear(float x);

  engine::UISystem& ui_;
  Finger finger_;
};
