// Steering as a finger does it on the touch area: it presses where a press reaches the TouchManager, then
// drags sideways by the pixels that bring the steering value to the wanted one (a drag adds
// pixels × SlideRatio / screen width to it), no faster than its top speed (a quick finger's unless set),
// and when it runs out of screen it lifts and presses again further in.
#pragma once

#include <optional>

#include "autoplay/Finger.h"

class TouchManager;
namespace engine {
class UISystem;
}

class TouchSteering {
 public:
  static constexpr float kQuickSwipe = 6;  // screen widths per second

  explicit TouchSteering(engine::UISystem& ui, int pointerId = 0) : ui_(ui), finger_(ui, pointerId) {}

  // One frame of steering towards `wanted` in [-1, 1].
  void Steer(const TouchManager& touch, float wanted, float slideRatio, float frameTime);
  // Screen widths per second.
  void SetTopSpeed(float widthsPerSecond) { topSpeed_ = widthsPerSecond; }
  void Lift() { finger_.Lift(); }
  bool Down() const { return finger_.Down(); }
  // A point of the screen where a press reaches the touch area, near `x` if it can be.
  std::optional<engine::Vec2> PressPoint(float x) const;

 private:
  engine::UISystem& ui_;
  Finger finger_;
  float topSpeed_ = kQuickSwipe;
};
