// A barrier that slides back and forth between two marked points, resting at each end. The end points are
// read once, when the barrier starts, so moving the markers later changes nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "game/track/BarrierTransition.h"

namespace Wrenfold::BarrierTransitions {

class BarrierMoveTransition : public BarrierTransition {
  ENGINE_COMPONENT(BarrierMoveTransition)

 public:
  // Ends the rest between slides; a slide under way still runs to its end.
  void Stop();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnBegin() override;

 private:
  void Launch() override;
  void Transition(bool isLeftSide);
  engine::Routine TransitionPause(bool isLeftSide);
  engine::Vec3 MarkerPosition(const engine::Ref<engine::Transform>& marker) const;

  bool _startOnLeftSide = true;
  float _transitDuration = 1;
  float _pauseDuration = 0.5f;
  engine::Ref<engine::Transform> _leftPoint;
  engine::Ref<engine::Transform> _rightPoint;
  engine::Ease _easeToLeft = engine::Ease::OutBack;
  engine::Ease _easeToRight = engine::Ease::OutBack;
  engine::Vec3 _leftPosition{0, 0, 0};
  engine::Vec3 _rightPosition{0, 0, 0};
};

}  // namespace Wrenfold::BarrierTransitions
