// One simulated finger on the screen: presses, moves and lifts reach the UI system as a touch's would, in
// screen pixels (origin top-left, y down).
#pragma once

#include "engine/core/Math.h"

namespace engine {
class UISystem;
}

class Finger {
 public:
  explicit Finger(engine::UISystem& ui, int pointerId = 0) : ui_(ui), pointerId_(pointerId) {}
  ~Finger() { Lift(); }
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;

  void Press(engine::Vec2 at);
  void MoveTo(engine::Vec2 at);
  void Lift();
  bool Down() const { return down_; }
  engine::Vec2 Position() const { return position_; }

 private:
  engine::UISystem& ui_;
  int pointerId_;
  bool down_ = false;
  engine::Vec2 position_{0, 0};
};
