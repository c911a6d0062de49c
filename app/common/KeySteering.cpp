/*
 * Moves one finger across the touch area while a direction is held, starting it again from the
 * middle once the next step would pass an edge margin.
 */
#include "app/common/KeySteering.h"

#include "autoplay/TouchSteering.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr float kEdge = 0.05f;  // share of the width the finger keeps from the screen's edges

}  // namespace

bool KeySteering::PressNear(float x) {
  const std::optional<engine::Vec2> point = TouchSteering(ui_).PressPoint(x);
  if (point) finger_.Press(*point);
  return point.has_value();
}

void KeySteering::Steer(int direction, float frameTime) {
  if (direction == 0) return finger_.Lift();
  const float width = static_cast<float>(ui_.ScreenWidth());
  if (!finger_.Down() && !PressNear(width * 0.5f)) return;
  engine::Vec2 to = finger_.Position();
  // On a screen 1000 pixels wide, a frame of 1/60 second moves the finger 0.8 * 1000 / 60, about
  // 13 pixels.
  to.x += static_cast<float>(direction) * kSpeed * width * frameTime;
  if (to.x < width * kEdge || to.x > width * (1 - kEdge)) {
    finger_.Lift();
    PressNear(width * 0.5f);
    return;
  }
  finger_.MoveTo(to);
}
