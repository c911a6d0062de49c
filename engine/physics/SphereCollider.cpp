/*
 * Stores the radius as given, negative included, since Place takes its absolute value.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  v("radius", radius_);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

}  // namespace engine
