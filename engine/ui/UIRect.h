// The layout rectangle of a UI object, placed inside its parent's rectangle. Coordinates follow the screen:
// x right, y down, (0, 0) the parent's top-left corner and (1, 1) its bottom-right one.
//   anchors: fractions of the parent rectangle; equal anchors pin a point, different ones stretch.
//   pivot: the point of this rectangle (as a fraction of its size) that the anchored position places, and
//          the centre of its transform's scale.
//   anchoredPosition: the pivot's offset from the anchor point, in canvas units.
//   sizeDelta: the size in canvas units added to the stretch of the anchors (the plain size when the anchors
//              are equal).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class UIRect final : public Component {
  ENGINE_COMPONENT(UIRect)

 public:
  void VisitFields(FieldVisitor& v) override;

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
  void SetAnchorMin(Vec2 min) { anchorMin_ = min; }
  void SetAnchorMax(Vec2 max) { anchorMax_ = max; }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }

  // Stretches over the whole parent rectangle.
  void Stretch();
  // Pins the pivot at one anchor point with a plain size.
  void Pin(Vec2 anchor, Vec2 size, Vec2 position = {0, 0});

  // This rectangle inside a parent rectangle, both in the parent's layout units.
  ScreenRect PlaceIn(const ScreenRect& parent) const;
  // This rectangle on the screen now, in pixels.
  ScreenRect ScreenRectangle() const;

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
