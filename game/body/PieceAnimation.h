// The editor record of a slot's model and seat: the loose model template, the seat on the character, the
// curve of the arc offset and the launch direction.
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {
class Transform;
}  // namespace engine

class PieceAnimation {
 public:
  engine::Transform* Model() const;
  engine::Transform* RootTransform() const;
  const engine::AnimationCurve& Curve() const { return _curve; }
  engine::Vec3 Direction() const { return _direction; }
  void VisitFields(engine::FieldVisitor& v);

 private:
  engine::Ref<engine::Transform> _model;
  engine::Ref<engine::Transform> _rootTransform;
  engine::AnimationCurve _curve;
  engine::Vec3 _direction{0, 0, 0};
};
