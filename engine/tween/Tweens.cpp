/*
 * Starts the transform tweens by packing each goal into the single Vec4 that TweenSystem::Start
 * takes, with unused components at zero. The public functions differ only in the tween kind and
 * the packing, and all of them go through StartOn.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Transform.h"

namespace engine {
namespace {

Tween StartOn(Transform& target, TweenKind kind, Vec4 to, float duration) {
  TweenSystem* system = TweenSystem::For(&target);
  return system ? system->Start(kind, &target, to, duration) : Tween{};
}

}  // namespace

Tween TweenPosition(Transform& target, Vec3 to, float duration) {
  return StartOn(target, TweenKind::Position, Vec4(to, 0.0f), duration);
}

Tween TweenHeight(Transform& target, float toY, float duration) {
  return StartOn(target, TweenKind::Height, Vec4(toY, 0.0f, 0.0f, 0.0f), duration);
}

Tween TweenScale(Transform& target, Vec3 to, float duration) {
  return StartOn(target, TweenKind::Scale, Vec4(to, 0.0f), duration);
}

Tween TweenRotation(Transform& target, Vec3 toEulerAngles, float duration) {
  return StartOn(target, TweenKind::Rotation, Vec4(toEulerAngles, 0.0f), duration);
}

Tween TweenLocalRotateAxis(Transform& target, Vec3 localAxis, float degrees, float duration) {
  // The angle travels in x and the axis in y, z and w, so a quarter turn about local Y is sent as
  // (90, 0, 1, 0).
  return StartOn(target, TweenKind::LocalRotateAxis, Vec4(degrees, localAxis), duration);
}

int KillTweensOf(const Object& target) {
  TweenSystem* system = TweenSystem::For(&target);
  return system ? system->KillTweensOf(target) : 0;
}

}  // namespace engine
