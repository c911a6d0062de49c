#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the centre along one local axis (direction 0 X, 1 Y, 2 Z). The height counts both caps; a
// height below twice the radius leaves a ball. The radius scales with the larger of the two cross axes, the
// height with its own axis.
class CapsuleCollider final : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)

 public:
  void VisitFields(FieldVisitor& v) override;
  Shape LocalShape() const override { return Shape::Capsule(Centre(), radius_, height_, direction_); }

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int32_t Direction() const { return direction_; }
  void SetDirection(int32_t direction);

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int32_t direction_ = 1;
};

}  // namespace engine
