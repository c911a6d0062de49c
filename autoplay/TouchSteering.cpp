#include "autoplay/TouchSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"
#include "game/player/TouchManager.h"

namespace {

constexpr float kEdge = 0.03f;         // share of the width a finger keeps from the screen's edges
constexpr float kRegripShare = 0.3f;   // how far from the middle a new press starts, against the drag
constexpr float kPressHeight = 0.72f;  // share of the height where the thumb rests
constexpr float kSmallest = 0.25f;     // pixels; less is not worth a move

bool ReachesTouchArea(engine::UISystem& ui, engine::Vec2 point) {
  const engine::GameObject* hit = ui.HitTest(point.x, point.y);
  for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
    if (const auto* touch = t->gameObject().GetComponent<TouchManager>();
        touch && touch->IsActiveAndEnabled())
      return true;
  return false;
}

}  // namespace

std::optional<engine::Vec2> TouchSteering::PressPoint(float x) const {
  const engine::Vec2 size = ui_.ScreenSize();
  const float tries[] = {x, size.x * 0.5f, size.x * 0.25f, size.x * 0.75f};
  for (float heightShare : {kPressHeight, 0.5f, 0.85f})
    for (float at : tries)
      if (engine::Vec2 point{at, size.y * heightShare}; ReachesTouchArea(ui_, point)) return point;
  return std::nullopt;
}

void TouchSteering::Steer(const TouchManager& touch, float wanted, float slideRatio, float frameTime) {
  const float width = static_cast<float>(ui_.ScreenWidth());
  const float most = width * topSpeed_ * frameTime;
  const float pixels = std::clamp((wanted - touch.deltaX) * width / slideRatio, -most, most);
  if (std::abs(pixels) < kSmallest) return;
  if (!finger_.Down()) {
    // A new press drags nothing yet; the drag starts with the next frame.
    const float side = pixels > 0 ? -1.0f : 1.0f;
    if (auto at = PressPoint(width * (0.5f + side * kRegripShare))) finger_.Press(*at);
    return;
  }
  const engine::Vec2 to = finger_.Position() + engine::Vec2(pixels, 0);
  if (to.x < width * kEdge || to.x > width * (1 - kEdge)) return finger_.Lift();
  finger_.MoveTo(to);
}
