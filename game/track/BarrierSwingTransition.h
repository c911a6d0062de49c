// A barrier that swings to and fro about one of its own axes: an outward leg of `_angle` degrees, a rest, the
// return leg, a rest, and again. Each leg turns by the same small rotation at every physics step of its
// duration, driven by a tween on the physics clock.
#pragma once

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "game/track/BarrierTransition.h"

namespace Wrenfold::BarrierTransitions {

class BarrierSwingTransition : public BarrierTransition {
  ENGINE_COMPONENT(BarrierSwingTransition)

 public:
  enum class RotationAxis : int32_t { y = 0, x = 1, z = 2 };

  static constexpr float kMinAngle = -360;
  static constexpr float kMaxAngle = 360;

  bool MoveTo() const { return _moveTo; }
  engine::Vec3 StartRotation() const { return _startRotation; }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnBegin() override;

 private:
  void Launch() override;
  engine::Routine Swing();
  void TurnBy(engine::Quat step);

  RotationAxis _axis = RotationAxis::y;
  float _angle = 90;
  float _durationTo = 1;
  float _durationFrom = 1;
  float _pauseStart = 0.5f;
  float _pauseEnd = 0.5f;
  // Read with the data, but a leg turns evenly: its tween only counts the steps, so no ease shapes it.
  engine::Ease _easeTo = engine::Ease::Linear;
  engine::Ease _easeFrom = engine::Ease::Linear;
  bool _moveTo = true;
  engine::Vec3 _startRotation{0, 0, 0};
};

}  // namespace Wrenfold::BarrierTransitions

template <>
struct engine::EnumNames<Wrenfold::BarrierTransitions::BarrierSwingTransition::RotationAxis> {
  static constexpr const char* const names[] = {"y", "x", "z"};
  static constexpr int count = 3;
};
