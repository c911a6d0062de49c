// The common part of what a canvas draws: a colour with alpha, a tint that buttons set for their pressed and
// disabled looks, and whether the graphic takes the pointer (a graphic that does not is looked through).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class UIGraphic : public Component {
 public:
  void VisitFields(FieldVisitor& v) override;

  engine::Color Color() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  engine::Color Tint() const { return tint_; }
  void SetTint(engine::Color tint) { tint_ = tint; }
  // The colour times the tint.
  engine::Color DrawColor() const;

 protected:
  explicit UIGraphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

 private:
  engine::Color color_{1, 1, 1, 1};
  bool raycastTarget_;
  engine::Color tint_{1, 1, 1, 1};
};

}  // namespace engine
