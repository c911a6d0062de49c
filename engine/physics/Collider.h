// The base of the collider components. A collider takes part in physics while it is enabled and its object is
// active: it is placed by its object's world matrix every physics step (so colliders on animated bones and
// under scaled parents follow), belongs to the nearest enabled Rigidbody on its object or above it, and tells
// the components of its object when another collider starts touching it (OnTriggerEntered).
#pragma once

#include <cstdint>

#include "engine/physics/PhysicsIds.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  // Lets fields and Refs name colliders of any shape.
  static const ComponentType& StaticType();

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // The shape's centre in the object's local frame.
  Vec3 Centre() const { return centre_; }
  void SetCentre(Vec3 centre);
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);

  // The Rigidbody on this object or the nearest one above it; none for a static collider.
  Rigidbody* AttachedRigidbody() const;
  // Where the shape stands in the world (as of the last physics step while it takes part in physics).
  Aabb Bounds() const;
  PlacedShape Placed() const;
  // The collider in the scene's physics world; none while it does not take part.
  ColliderId Handle() const { return handle_; }

  virtual Shape LocalShape() const = 0;

 protected:
  // Subclasses call this after changing their shape's fields.
  void ShapeChanged();

 private:
  friend class PhysicsSystem;

  Vec3 centre_{0, 0, 0};
  bool isTrigger_ = false;
  ColliderId handle_;
  int index_ = -1;  // in the physics system's list
  // The body the physics system last found for it, good while neither bodies nor parents have changed.
  Rigidbody* body_ = nullptr;
  uint64_t bodyEpoch_ = 0;
  uint64_t bodyParents_ = 0;
};

}  // namespace engine
