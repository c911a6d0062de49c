/*
 * Turns a barrier a little on every physics step by the current speed, which stays 0 until OnBegin
 * or Launch copies the configured one. Stop tweens that same speed down, so the stepping code
 * needs no stopped state.
 */
#include "game/track/BarrierRotateTransition.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/track/RotationAxes.h"

namespace Wrenfold::BarrierTransitions {

void BarrierRotateTransition::VisitFields(engine::FieldVisitor& v) {
  VisitTarget(v);
  v("_speed", _speed);
  v("_direction", _direction);
  v("_axis", _axis);
  VisitActivator(v);
}

void BarrierRotateTransition::OnBegin() {
  _speed = std::max(_speed, 0.0f);  // the editor keeps the speed at 0 or more; data files may not
  if (WaitsForActivator())
    Subscribe();
  else
    _curentSpeed = _speed;
}

void BarrierRotateTransition::Launch() {
  _curentSpeed = _speed;
}

void BarrierRotateTransition::OnPhysicsStep() {
  const float sign = _direction == RotationDirection::Inverse ? -1.0f : 1.0f;
  // The speed is an angle per step and is not multiplied by time: a speed of 2 with Inverse gives
  // -2 degrees each step.
  const engine::Vec3 e = AxisVector(static_cast<int32_t>(_axis)) * sign * _curentSpeed;
  engine::Transform& target = Target();
  target.SetLocalRotation(target.LocalRotation() * StepTurn(e));
}

engine::Quat BarrierRotateTransition::StepTurn(engine::Vec3 e) {
  // A steady spin reuses the stored turn and converts the angles again only when they change, as
  // during the wind-down. The fields start as zero angles with the identity turn, so they agree
  // before the first call.
  if (e != _turnAngles) {
    _turnAngles = e;
    _turn = engine::FromEuler(e);
  }
  return _turn;
}

void BarrierRotateTransition::Stop() {
  // Lets only the first call start a tween; a second would run alongside it and write the same
  // speed.
  if (_stoped) return;
  _stoped = true;
  engine::TweenFloat(
      this, [this] { return _curentSpeed; }, [this](float speed) { _curentSpeed = speed; }, 0.0f,
      kStopDuration);
}

}  // namespace Wrenfold::BarrierTransitions
