/*
 * Connects the canvases of a scene with the collector and the pointer router. Presses, releases,
 * hit tests and the draw list collect anew first, so they see the UI as it is now; moves need no
 * hits. The list DrawList returns belongs to the collector and is refilled by the next refresh.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

UISystem::UISystem(Scene& scene)
    : width_(static_cast<int>(kDefaultScreenSize.x)), height_(static_cast<int>(kDefaultScreenSize.y)) {
  (void)scene;
  canvases_.reserve(8);
}

void UISystem::SetScreenSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void UISystem::SetSafeAreaInsets(float left, float top, float right, float bottom) {
  insetMin_ = glm::max(Vec2(left, top), Vec2(0, 0));
  insetMax_ = glm::max(Vec2(right, bottom), Vec2(0, 0));
}

ScreenRect UISystem::SafeArea() const {
  const Vec2 size = ScreenSize();
  const Vec2 min = glm::min(insetMin_, size);
  // Insets larger than the screen give an empty area, never a negative one: width 100 with 60 on
  // both sides runs from 60 to 60.
  return {min, glm::max(size - insetMax_, min)};
}

void UISystem::PointerDown(int pointerId, float x, float y) {
  Refresh();
  router_.Down(pointerId, {x, y}, collector_.Hits());
}

void UISystem::PointerMove(int pointerId, float x, float y) {
  router_.Move(pointerId, {x, y});
}

void UISystem::PointerUp(int pointerId, float x, float y) {
  // A release without a press, for instance after CancelPointers, ends here without a walk.
  if (!router_.IsDown(pointerId)) return;
  // The last stretch of movement is a drag like any other, and may change what lies under the release.
  router_.Move(pointerId, {x, y});
  Refresh();
  router_.Up(pointerId, {x, y}, collector_.Hits());
}

void UISystem::CancelPointers() {
  router_.CancelAll();
}

void UISystem::Tap(float x, float y) {
  PointerDown(kTapPointer, x, y);
  PointerUp(kTapPointer, x, y);
}

const std::vector<UIDrawItem>& UISystem::DrawList() {
  Refresh();
  return collector_.Draws();
}

GameObject* UISystem::HitTest(float x, float y) {
  Refresh();
  const UIHitItem* hit = PointerRouter::TopHit(collector_.Hits(), {x, y});
  return hit ? const_cast<GameObject*>(hit->object) : nullptr;
}

void UISystem::AddCanvas(Canvas* canvas) {
  // A canvas listed twice would become two layers and draw twice.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UISystem::RemoveCanvas(Canvas* canvas) {
  std::erase(canvases_, canvas);
}

void UISystem::Refresh() {
  collector_.Collect(canvases_, ScreenSize(), SafeArea());
}

}  // namespace engine
