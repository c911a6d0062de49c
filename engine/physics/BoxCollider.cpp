/*
 * Exposes the box's size as a field and passes size changes on to physics.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  v("size", size_);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

}  // namespace engine
