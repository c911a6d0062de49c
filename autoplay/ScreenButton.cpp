/*
 * Picks the largest usable button under a screen object, then probes points of its rectangle until
 * a hit test climbs back to that same button. The result is empty when no button qualifies or
 * every probe ends elsewhere.
 */
#include "autoplay/ScreenButton.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace {

// The button a press at this point would reach: the first enabled one from the hit object up.
const engine::UIButton* ButtonAt(engine::UISystem& ui, engine::Vec2 point) {
  // The hit may be a child of the button, such as its label, so the walk goes up through the
  // parents.
  const engine::GameObject* hit = ui.HitTest(point.x, point.y);
  for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
    if (const auto* button = t->gameObject().GetComponent<engine::UIButton>();
        button && button->IsActiveAndEnabled())
      return button;
  return nullptr;
}

std::optional<engine::Vec2> PointOn(engine::UISystem& ui, const engine::UIButton& button) {
  const engine::UIRect* rect = button.GetComponent<engine::UIRect>();
  if (!rect) return std::nullopt;
  const engine::ScreenRect area = rect->ScreenRectangle();
  // The middle first, then a ring around it, as a thumb would try.
  static constexpr engine::Vec2 kTries[] = {{0.5f, 0.5f}, {0.3f, 0.5f}, {0.7f, 0.5f},
                                            {0.5f, 0.3f}, {0.5f, 0.7f}, {0.3f, 0.3f},
                                            {0.7f, 0.7f}, {0.3f, 0.7f}, {0.7f, 0.3f}};
  for (engine::Vec2 share : kTries) {
    // Shares scale the rectangle: with x from 100 to 300, a share of 0.3 gives 160.
    const engine::Vec2 point = area.min + area.Size() * share;
    if (ButtonAt(ui, point) == &button) return point;
  }
  return std::nullopt;
}

}  // namespace

std::optional<engine::Vec2> ButtonPoint(engine::UISystem& ui, const engine::GameObject& screen) {
  std::vector<engine::UIButton*> buttons;
  screen.GetComponentsInChildren<engine::UIButton>(buttons);
  const engine::UIButton* biggest = nullptr;
  // Below any real area, so even a button of zero size can be chosen.
  float biggestArea = -1;
  for (const engine::UIButton* button : buttons) {
    const engine::UIRect* rect = button->GetComponent<engine::UIRect>();
    if (!button->IsActiveAndEnabled() || !button->Interactable() || !rect) continue;
    const engine::ScreenRect area = rect->ScreenRectangle();
    // Strictly greater, so the first of equally large buttons stays.
    if (area.Width() * area.Height() > biggestArea)
      biggest = button, biggestArea = area.Width() * area.Height();
  }
  // Smaller buttons are not tried when the biggest one is covered at every probe.
  return biggest ? PointOn(ui, *biggest) : std::nullopt;
}
