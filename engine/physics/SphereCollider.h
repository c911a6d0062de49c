#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around the centre; its radius grows with the object's largest scale.
class SphereCollider final : public Collider {
  ENGINE_COMPONENT(SphereCollider)

 public:
  void VisitFields(FieldVisitor& v) override;
  Shape LocalShape() const override { return Shape::Sphere(Centre(), radius_); }

  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
