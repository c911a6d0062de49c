// A barrier that spins without end about one of its own axes, by a fixed angle per physics step. Stop winds
// the spin down to rest over one second.
#pragma once

#include "engine/core/Math.h"
#include "game/track/BarrierTransition.h"

namespace Wrenfold::BarrierTransitions {

class BarrierRotateTransition : public BarrierTransition {
  ENGINE_COMPONENT(BarrierRotateTransition)

 public:
  enum class RotationDirection : int32_t { Normal = 0, Inverse = 1 };
  enum class RotationAxis : int32_t { y = 0, x = 1, z = 2 };

  static constexpr float kStopDuration = 1;

  // Degrees per physics step.
  float CurentSpeed() const { return _curentSpeed; }
  void Stop();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnBegin() override;
  void OnPhysicsStep() override;

 private:
  void Launch() override;
  // The turn of one step for the angles `e`, kept while the speed holds.
  engine::Quat StepTurn(engine::Vec3 e);

  float _speed = 1;
  RotationDirection _direction = RotationDirection::Normal;
  RotationAxis _axis = RotationAxis::y;
  bool _stoped = false;
  float _curentSpeed = 0;
  engine::Vec3 _turnAngles{0, 0, 0};
  engine::Quat _turn{1, 0, 0, 0};
};

}  // namespace Wrenfold::BarrierTransitions

template <>
struct engine::EnumNames<Wrenfold::BarrierTransitions::BarrierRotateTransition::RotationDirection> {
  static constexpr const char* const names[] = {"Normal", "Inverse"};
  static constexpr int count = 2;
};
template <>
struct engine::EnumNames<Wrenfold::BarrierTransitions::BarrierRotateTransition::RotationAxis> {
  static constexpr const char* const names[] = {"y", "x", "z"};
  static constexpr int count = 3;
};
