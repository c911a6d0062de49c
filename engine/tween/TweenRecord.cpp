#include "engine/tween/TweenRecord.h"

#include "engine/scene/Transform.h"

namespace engine {
namespace {

Quat Shortest(Quat from, Quat to) {
  return glm::dot(from, to) < 0.0f ? -to : to;
}

}  // namespace

void TweenRecord::Begin(Object* object) {
  if (kind == TweenKind::Value) {
    if (!hasFrom) from = get();
    if (relative) to += from;
    return;
  }
  auto* transform = static_cast<Transform*>(object);
  switch (kind) {
    case TweenKind::Position:
      from = Vec4(transform->Position(), 0.0f);
      break;
    case TweenKind::Height:
      from = Vec4(transform->Position().y, 0.0f, 0.0f, 0.0f);
      break;
    case TweenKind::Scale:
      from = Vec4(transform->LocalScale(), 0.0f);
      break;
    case TweenKind::Rotation: {
      fromRotation = transform->Rotation();
      const Vec3 euler = relative ? transform->EulerAngles() + Vec3(to) : Vec3(to);
      toRotation = Shortest(fromRotation, FromEuler(euler));
      return;
    }
    case TweenKind::LocalRotateAxis:
      fromRotation = transform->LocalRotation();
      return;
    case TweenKind::Value:
      break;
  }
  if (relative) to += from;
}

void TweenRecord::Apply(Object* object, float e) {
  if (kind == TweenKind::Value) return set(from + (to - from) * e);
  auto* transform = static_cast<Transform*>(object);
  switch (kind) {
    case TweenKind::Position:
      transform->SetPosition(Vec3(from + (to - from) * e));
      break;
    case TweenKind::Height: {
      Vec3 position = transform->Position();
      position.y = from.x + (to.x - from.x) * e;
      transform->SetPosition(position);
      break;
    }
    case TweenKind::Scale:
      transform->SetLocalScale(Vec3(from + (to - from) * e));
      break;
    case TweenKind::Rotation:
      transform->SetRotation(glm::normalize(glm::slerp(fromRotation, toRotation, e)));
      break;
    case TweenKind::LocalRotateAxis:
      if (glm::length(axis) > 1e-6f) transform->SetLocalRotation(fromRotation * AngleAxis(to.x * e, axis));
      break;
    case TweenKind::Value:
      break;
  }
}

}  // namespace engine
