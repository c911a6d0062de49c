#include "game/track/BarrierSwingTransition.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/track/RotationAxes.h"

namespace Wrenfold::BarrierTransitions {

void BarrierSwingTransition::VisitFields(engine::FieldVisitor& v) {
  VisitTarget(v);
  v("_axis", _axis);
  v("_angle", _angle);
  v("_durationTo", _durationTo);
  v("_durationFrom", _durationFrom);
  v("_pauseStart", _pauseStart);
  v("_pauseEnd", _pauseEnd);
  VisitActivator(v);
  v("_easeTo", _easeTo);
  v("_easeFrom", _easeFrom);
}

void BarrierSwingTransition::OnBegin() {
  _angle = std::clamp(_angle, kMinAngle, kMaxAngle);  // the editor's limits; data files may not keep them
  _startRotation = Target().LocalEulerAngles();
  if (WaitsForActivator())
    Subscribe();
  else
    StartRoutine(Swing());
}

void BarrierSwingTransition::Launch() {
  StartRoutine(Swing());
}

void BarrierSwingTransition::TurnBy(engine::Quat step) {
  engine::Transform& target = Target();
  target.SetLocalRotation(target.LocalRotation() * step);
}

engine::Routine BarrierSwingTransition::Swing() {
  // One leg after the other, for as long as the barrier lives.
  for (;;) {
    const float duration = _moveTo ? _durationTo : _durationFrom;
    const float pause = _moveTo ? _pauseEnd : _pauseStart;
    const engine::Vec3 axis = AxisVector(static_cast<int32_t>(_axis));
    if (duration > 0) {
      engine::Quat step = engine::FromEuler(axis * (_angle / duration * engine::Time::FixedDeltaTime()));
      if (!_moveTo) step = glm::inverse(step);
      // The eased value is not used, so the tween keeps its default ease, the cheapest to work out.
      engine::TweenFloat(
          this, 0.0f, 1.0f, [this, step](float) { TurnBy(step); }, duration)
          .OnPhysicsClock();
    } else {
      // A leg of no length turns the whole angle at once rather than dividing by zero.
      TurnBy(_moveTo ? engine::FromEuler(axis * _angle) : glm::inverse(engine::FromEuler(axis * _angle)));
    }
    _moveTo = !_moveTo;
    co_await engine::WaitSeconds(duration + pause);
  }
}

}  // namespace Wrenfold::BarrierTransitions
