/*
 * Shows the frame rate on the main canvas: a counter already in the canvas's hierarchy is switched
 * on, and a new one is built only when the search finds none. A counter added by one call is found
 * by the next, so repeated calls do not pile up.
 */
#include "app/common/DeveloperTools.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/ui/FPSCounter.h"
#include "game/ui/UIManager.h"

namespace {

// The screens may carry a switched-off counter of their own for this.
engine::GameObject* FindCounter(engine::Transform& under) {
  // Depth first: a child's whole subtree is searched before its next sibling, and `under` itself
  // is not tested.
  for (engine::Transform* child : under.Children()) {
    if (child->gameObject().GetComponent<FPSCounter>()) return &child->gameObject();
    if (engine::GameObject* found = FindCounter(*child)) return found;
  }
  return nullptr;
}

void AddCounter(engine::Scene& scene, engine::Canvas& canvas) {
  engine::GameObject* counter = scene.CreateObject("FPS", &canvas.transform());
  auto* rect = counter->AddComponent<engine::UIRect>();
  // Anchors and pivot share the corner at zero, so the position is the gap from it: the rect spans
  // 12 to 132 in x and 12 to 48 in y.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({12, 12});
  rect->SetSizeDelta({120, 36});
  auto* text = counter->AddComponent<engine::UIText>();
  text->SetFontSize(28);
  text->SetBold(true);
  text->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);
  text->SetColor({1, 1, 1, 0.9f});
  counter->AddComponent<FPSCounter>();
}

}  // namespace

void ShowFrameRate(engine::Scene& scene) {
  const UIManager* ui = UIManager::Default();
  engine::Canvas* canvas = ui ? ui->MainCanvas.Get() : nullptr;
  if (!canvas) return;
  if (engine::GameObject* counter = FindCounter(canvas->transform())) return counter->SetActive(true);
  AddCounter(scene, *canvas);
}
