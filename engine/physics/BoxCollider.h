#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around the centre, along the object's axes; scaled per axis with the object.
class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider)

 public:
  void VisitFields(FieldVisitor& v) override;
  Shape LocalShape() const override { return Shape::Box(Centre(), size_); }

  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
