/*
 * Eases this object towards its two targets each frame, with the run state and the current screen
 * deciding which of position and rotation still moves. The sway is separate: two methods start
 * each other through tween callbacks.
 */
#include "game/camera/CameraTrackedObject.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/LevelManager.h"
#include "game/ui/UIManager.h"

namespace {

bool Playing() {
  const LevelManager* levels = LevelManager::Default();
  return levels && levels->Playing();
}

UIManager::State CurrentState() {
  const UIManager* ui = UIManager::Default();
  return ui ? ui->CurState() : UIManager::State::None;
}

}  // namespace

void CameraTrackedObject::VisitFields(engine::FieldVisitor& v) {
  v("_moveSpeed", _moveSpeed);
  v("_rotationSpeed", _rotationSpeed);
}

void CameraTrackedObject::SetTarget(engine::Transform* target, engine::Transform* rotationTarget) {
  _target = target;
  _rotationTarget = rotationTarget;
}

void CameraTrackedObject::OnFrame() {
  const UIManager::State state = CurrentState();
  // The win screen is let through even when play has stopped, so the position can still catch up
  // with the player.
  if (!Playing() && state != UIManager::State::Win) return;
  const float dt = engine::Time::DeltaTime();
  engine::Transform& self = transform();
  // The own position is read before turning, which leaves it as it is and would have it worked out again.
  const engine::Vec3 position = self.Position();
  // Rotation is left alone after a win, so this does not overwrite the turn made by the sway
  // tweens.
  if (state != UIManager::State::Win)
    if (const engine::Transform* aim = _rotationTarget.Get())
      self.SetRotation(engine::Nlerp(self.Rotation(), aim->Rotation(), engine::Clamp01(dt * _rotationSpeed)));
  // The clamp stops overshoot on slow frames: at speed 5, a 0.25 second frame gives 1.25, which
  // becomes 1 and lands on the target.
  if (state != UIManager::State::Lose)
    if (const engine::Transform* target = _target.Get())
      self.SetPosition(engine::Lerp(position, target->Position(), engine::Clamp01(dt * _moveSpeed)));
}

void CameraTrackedObject::OnFinish(float angle, float time) {
  const engine::Vec3 e = transform().EulerAngles();
  engine::TweenRotation(transform(), {e.x, e.y + angle, e.z}, time)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, angle, time] { ToStartRotation(angle, time); }, this);
}

// Undoes the last turn after a pause of half a leg, then restarts with the sign flipped. From yaw
// 0 with angle 30 the yaw goes 30, 0, -30, 0 and round again.
void CameraTrackedObject::ToStartRotation(float angle, float time) {
  const engine::Vec3 e = transform().EulerAngles();
  engine::TweenRotation(transform(), {e.x, e.y - angle, e.z}, time)
      .SetEase(engine::Ease::Linear)
      .SetDelay(time * 0.5f)
      .OnComplete([this, angle, time] { OnFinish(-angle, time); }, this);
}
