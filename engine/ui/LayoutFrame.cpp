/*
 * Builds the map from layout units to screen pixels by composing frames from the topmost ancestor
 * down to the object. The chain starts as plain screen pixels, switches to canvas units at the
 * first canvas, and from there each object derives its frame from its parent's through Child.
 */
#include "engine/ui/LayoutFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

LayoutFrame FrameIn(const GameObject& object, Vec2 screenSize, const ScreenRect& safeArea) {
  const Transform* parent = object.transform().Parent();
  const LayoutFrame above = parent ? FrameIn(parent->gameObject(), screenSize, safeArea)
                                   : LayoutFrame::Screen(screenSize, safeArea);
  const UIParts parts = UIParts::Of(object);
  // Tested before the object's own canvas, so a canvas nested in another is placed like any child
  // and only the topmost one starts a root frame. Objects above it pass the screen frame on
  // unchanged.
  if (above.inCanvas) return above.Child(object, parts);
  if (parts.canvas) return LayoutFrame::Root(*parts.canvas, screenSize, safeArea);
  return above;
}

}  // namespace

ScreenRect LayoutFrame::ToScreen(const ScreenRect& r) const {
  const Vec2 a = ToScreen(r.min);
  const Vec2 b = ToScreen(r.max);
  return {glm::min(a, b), glm::max(a, b)};
}

float LayoutFrame::UnitPixels() const {
  // The smaller axis wins and mirroring is ignored: a scale of (2, -3) gives 2.
  return std::min(std::abs(scale.x), std::abs(scale.y));
}

LayoutFrame LayoutFrame::Screen(Vec2 screenSize, const ScreenRect& safeArea) {
  return {{{0, 0}, screenSize}, {0, 0}, {1, 1}, false, safeArea};
}

LayoutFrame LayoutFrame::Root(const Canvas& canvas, Vec2 screenSize, const ScreenRect& safeArea) {
  const float factor = canvas.ScaleFactor(screenSize);
  // Dividing by the factor puts the rectangle in canvas units: a 1080 by 1920 screen at factor 2
  // becomes 540 by 960.
  return {{{0, 0}, screenSize / factor}, {0, 0}, {factor, factor}, true, safeArea};
}

LayoutFrame LayoutFrame::Child(const GameObject& child, const UIParts& parts) const {
  const UIRect* layout = parts.rect;
  LayoutFrame frame;
  if (parts.safeArea)
    frame.rect = {FromScreen(safeArea.min), FromScreen(safeArea.max)};
  else
    frame.rect = layout ? layout->PlaceIn(rect) : rect;
  frame.inCanvas = true;
  frame.safeArea = safeArea;
  const Vec3 local = child.transform().LocalScale();
  const Vec2 s{local.x, local.y};
  // The pivot is a fraction of the rectangle's size, taken from its min corner; without a UIRect
  // the object scales about its centre.
  const Vec2 pivot = layout ? frame.rect.min + layout->Pivot() * frame.rect.Size() : frame.rect.Center();
  // Screen = offset + scale * (pivot + s * (p - pivot)), written as one scale and one offset.
  frame.scale = scale * s;
  // Keeps the pivot at the same pixel. On one axis with offset 0, scale 2, pivot 100 and s 0.9,
  // the new scale is 1.8 and the new offset 20, so the pivot still lands on 200.
  frame.offset = offset + scale * pivot * (Vec2(1, 1) - s);
  return frame;
}

LayoutFrame LayoutFrame::Of(const GameObject& object) {
  const Scene* scene = object.GetScene();
  const UISystem* ui = scene ? scene->FindSystem<UISystem>() : nullptr;
  const Vec2 screenSize = ui ? ui->ScreenSize() : UISystem::kDefaultScreenSize;
  return FrameIn(object, screenSize, ui ? ui->SafeArea() : ScreenRect{{0, 0}, screenSize});
}

}  // namespace engine
