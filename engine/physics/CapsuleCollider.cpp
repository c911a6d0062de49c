/*
 * Exposes the capsule's fields and has each setter pass its change on to physics.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  v("radius", radius_);
  v("height", height_);
  v("direction", direction_);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int32_t direction) {
  // Kept to a valid axis index: 5 becomes 2 and -1 becomes 0.
  direction_ = std::clamp(direction, 0, 2);
  ShapeChanged();
}

}  // namespace engine
