/*
 * Sends one pointer's events in matched pairs: a press first lifts a finger still down, and moves
 * need a press.
 */
#include "autoplay/Finger.h"

#include "engine/ui/UISystem.h"

void Finger::Press(engine::Vec2 at) {
  Lift();
  position_ = at;
  down_ = true;
  ui_.PointerDown(pointerId_, at.x, at.y);
}

void Finger::MoveTo(engine::Vec2 at) {
  if (!down_) return;
  position_ = at;
  ui_.PointerMove(pointerId_, at.x, at.y);
}

void Finger::Lift() {
  if (!down_) return;
  down_ = false;
  ui_.PointerUp(pointerId_, position_.x, position_.y);
}
