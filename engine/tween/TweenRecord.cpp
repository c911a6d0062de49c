/*
 * Captures a tween's end points once as it begins, then writes the blend between them onto a
 * transform at each update. BeginTween has to run before ApplyEnds, which expects absolute ends
 * and, for Rotation, quaternions in place of Euler angles.
 */
#include "engine/tween/TweenRecord.h"

#include "engine/scene/Transform.h"

namespace engine {
namespace {

Vec4 Pack(Quat q) {
  return Vec4(q.x, q.y, q.z, q.w);
}

// The constructor takes w first, while the packed form keeps it last.
Quat Unpack(Vec4 v) {
  return Quat(v.w, v.x, v.y, v.z);
}

Vec4 Mix(const Vec4& from, const Vec4& to, float e) {
  // Back and elastic eases take `e` outside [0, 1], where this extrapolates.
  return e == 1.0f ? to : from + (to - from) * e;
}

}  // namespace

void BeginTween(TweenRecord& r, TweenEnds& ends, const TweenExtras& x, Object* object, Vec4 start) {
  Vec4& from = ends.from;
  Vec4& to = ends.to;
  const bool relative = x.relative;
  if (x.kind == TweenKind::Value) {
    from = start;
    if (relative) to += from;
    r.from = from.x;
    r.delta = to.x - from.x;  // the same float as worked out in every update
    return;
  }
  // Unchecked cast: every kind but Value, which has returned above, needs a Transform here.
  auto* transform = static_cast<Transform*>(object);
  switch (x.kind) {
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
      const Quat rotation = transform->Rotation();
      const Quat end = FromEuler(relative ? transform->EulerAngles() + Vec3(to) : Vec3(to));
      from = Pack(rotation);
      // A quaternion and its negative are the same rotation, so the flip leaves the end pose
      // unchanged.
      to = Pack(glm::dot(rotation, end) < 0.0f ? -end : end);  // the shortest way
      return;
    }
    case TweenKind::LocalRotateAxis:
      from = Pack(transform->LocalRotation());
      // Returns before the relative sum, which would add a quaternion to the degrees and axis in
      // `to`.
      return;
    case TweenKind::Value:
      break;
  }
  if (relative) to += from;
}

void ApplyEnds(TweenKind kind, const TweenEnds& ends, Object* object, float e) {
  const Vec4& from = ends.from;
  const Vec4& to = ends.to;
  auto* transform = static_cast<Transform*>(object);
  switch (kind) {
    case TweenKind::Position:
      transform->SetPosition(Vec3(Mix(from, to, e)));
      break;
    case TweenKind::Height: {
      Vec3 position = transform->Position();
      position.y = Mix(from, to, e).x;
      transform->SetPosition(position);
      break;
    }
    case TweenKind::Scale:
      transform->SetLocalScale(Vec3(Mix(from, to, e)));
      break;
    case TweenKind::Rotation:
      transform->SetRotation(e == 1.0f ? Unpack(to)
                                       : glm::normalize(glm::slerp(Unpack(from), Unpack(to), e)));
      break;
    case TweenKind::LocalRotateAxis: {
      const Vec3 axis(to.y, to.z, to.w);
      // Turns from the stored start, so updates don't accumulate: 90 degrees at `e` 0.5 gives 45.
      // A near-zero axis leaves the rotation untouched.
      if (glm::length(axis) > 1e-6f) transform->SetLocalRotation(Unpack(from) * AngleAxis(to.x * e, axis));
      break;
    }
    case TweenKind::Value:
      break;
  }
}

}  // namespace engine
