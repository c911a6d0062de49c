/*
 * Slides a barrier between two positions in an endless cycle: Transition starts a tween, its
 * completion starts TransitionPause, and the pause calls Transition for the other end. The cycle
 * begins in OnBegin, or in Launch when the barrier waits for an activator.
 */
#include "game/track/BarrierMoveTransition.h"

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Wrenfold::BarrierTransitions {

void BarrierMoveTransition::VisitFields(engine::FieldVisitor& v) {
  VisitTarget(v);
  v("_startOnLeftSide", _startOnLeftSide);
  v("_transitDuration", _transitDuration);
  v("_pauseDuration", _pauseDuration);
  v("_leftPoint", _leftPoint);
  v("_rightPoint", _rightPoint);
  VisitActivator(v);
  v("_easeToLeft", _easeToLeft);
  v("_easeToRight", _easeToRight);
}

void BarrierMoveTransition::OnBegin() {
  // Both ends must be known before the first slide, and before Subscribe, since Launch uses them
  // without reading the markers.
  _leftPosition = MarkerPosition(_leftPoint);
  _rightPosition = MarkerPosition(_rightPoint);
  if (WaitsForActivator())
    Subscribe();
  else
    Transition(_startOnLeftSide);
}

// A missing marker leaves that end where the barrier stands, so the barrier still moves safely.
engine::Vec3 BarrierMoveTransition::MarkerPosition(const engine::Ref<engine::Transform>& marker) const {
  if (const engine::Transform* point = marker.Get()) return point->Position();
  engine::Log::Error("BarrierMoveTransition on " + gameObject().Name() + ": an end marker is missing");
  return Target().Position();
}

void BarrierMoveTransition::Launch() {
  // The flag names the end the first slide heads for, not where the barrier stands.
  Transition(_startOnLeftSide);
}

void BarrierMoveTransition::Stop() {
  StopAllRoutines();
}

void BarrierMoveTransition::Transition(bool isLeftSide) {
  engine::TweenPosition(Target(), isLeftSide ? _leftPosition : _rightPosition, _transitDuration)
      .SetEase(isLeftSide ? _easeToLeft : _easeToRight)
      .OnComplete([this, isLeftSide] { StartRoutine(TransitionPause(!isLeftSide)); }, this);
}

engine::Routine BarrierMoveTransition::TransitionPause(bool isLeftSide) {
  co_await engine::WaitSeconds(_pauseDuration);
  Transition(isLeftSide);
}

}  // namespace Wrenfold::BarrierTransitions
