/*
 * Keeps a canvas registered with its scene's UISystem while it is enabled, and works out how many
 * pixels one canvas unit covers.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::VisitFields(FieldVisitor& v) {
  v("overrideSorting", overrideSorting_);
  v("sortingOrder", sortingOrder_);
  v("scaleMode", scaleMode_);
  v("referenceResolution", referenceResolution_);
  v("matchWidthOrHeight", matchWidthOrHeight_);
  v("scaleFactor", scaleFactor_);
}

void Canvas::OnEnable() {
  if (Scene* scene = gameObject().GetScene()) scene->System<UISystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
  if (Scene* scene = gameObject().GetScene())
    if (UISystem* ui = scene->FindSystem<UISystem>()) ui->RemoveCanvas(this);
}

float Canvas::ScaleFactor(Vec2 screenSize) const {
  const Vec2 reference = referenceResolution_;
  const bool usable = reference.x > 0 && reference.y > 0 && screenSize.x > 0 && screenSize.y > 0;
  // A reference or screen size that is not positive has no usable ratio or logarithm, so it takes
  // the constant factor too. A factor that is not positive becomes 1, which keeps the result fit
  // to divide by.
  if (scaleMode_ == CanvasScaleMode::ConstantPixelSize || !usable) return scaleFactor_ > 0 ? scaleFactor_ : 1;
  const float byWidth = screenSize.x / reference.x;
  const float byHeight = screenSize.y / reference.y;
  if (scaleMode_ == CanvasScaleMode::Fit) return std::min(byWidth, byHeight);
  // Blending in log space keeps the scale halfway between the two ratios in the multiplicative sense.
  const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
  // With ratios 2 and 0.5 and a match of 0.5 the logs 1 and -1 blend to 0, giving a scale of 1; a
  // plain average would give 1.25.
  return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

bool Canvas::IsRoot() const {
  for (const Transform* t = transform().Parent(); t; t = t->Parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

}  // namespace engine
