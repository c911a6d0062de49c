/*
 * Computes a UI rectangle from anchors, pivot, offset and size; nothing is cached, so a changed
 * field shows in the next call.
 */
#include "engine/ui/UIRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutFrame.h"

namespace engine {

void UIRect::VisitFields(FieldVisitor& v) {
  v("anchorMin", anchorMin_);
  v("anchorMax", anchorMax_);
  v("pivot", pivot_);
  v("anchoredPosition", anchoredPosition_);
  v("sizeDelta", sizeDelta_);
}

void UIRect::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
}

void UIRect::Pin(Vec2 anchor, Vec2 size, Vec2 position) {
  SetAnchors(anchor, anchor);
  // The pivot follows the anchor, so anchor (1, 1) puts the bottom-right corner on the parent's.
  pivot_ = anchor;
  sizeDelta_ = size;
  anchoredPosition_ = position;
}

ScreenRect UIRect::PlaceIn(const ScreenRect& parent) const {
  const Vec2 lowAnchor = parent.min + anchorMin_ * parent.Size();
  const Vec2 highAnchor = parent.min + anchorMax_ * parent.Size();
  // On one axis, parent 0 to 200, anchors and pivot 0.5, delta 100 and position 10 give pivot
  // point 110 and a span from 60 to 160.
  const Vec2 size = highAnchor - lowAnchor + sizeDelta_;
  const Vec2 pivotPoint = lowAnchor + (highAnchor - lowAnchor) * pivot_ + anchoredPosition_;
  const Vec2 min = pivotPoint - size * pivot_;
  return {min, min + size};
}

ScreenRect UIRect::ScreenRectangle() const {
  const LayoutFrame frame = LayoutFrame::Of(gameObject());
  return frame.ToScreen(frame.rect);
}

}  // namespace engine
