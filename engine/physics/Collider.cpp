/*
 * Ties a collider component to its physics system: enabling adds it, disabling removes it, and the
 * setters push changes into the physics world only while handle_ is set. Without a handle a change
 * just stays in the fields, from which LocalShape builds the shape when asked.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

const ComponentType& Collider::StaticType() {
  static const ComponentType type{"Collider", nullptr, false, false, false};
  return type;
}

void Collider::VisitFields(FieldVisitor& v) {
  v("centre", centre_);
  v("isTrigger", isTrigger_);
}

void Collider::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::For(*this)) system->Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsSystem* system = PhysicsSystem::For(*this)) system->Remove(*this);
}

void Collider::SetCentre(Vec3 centre) {
  centre_ = centre;
  ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  if (PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr) {
    system->World().SetTrigger(handle_, isTrigger);
  }
}

void Collider::ShapeChanged() {
  if (PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr) {
    system->World().SetShape(handle_, LocalShape());
  }
}

// The walk starts at this object and passes over a body that is disabled or inactive, so the
// collider can belong to one further up.
Rigidbody* Collider::AttachedRigidbody() const {
  for (Transform* t = &transform(); t; t = t->Parent()) {
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) {
      return body;
    }
  }
  return nullptr;
}

PlacedShape Collider::Placed() const {
  if (PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr)
    return system->World().Placed(handle_);
  // Without a handle the placement is worked out afresh from the current world matrix.
  return Place(LocalShape(), transform().WorldMatrix());
}

Aabb Collider::Bounds() const {
  return Placed().Bounds();
}

}  // namespace engine
