// A barrier that spins without end about one of its own axes, by a fixed angle per physics step. Stop winds
// the spin down to rest over one second.
#pragma once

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

  float _speed = 1;
  RotationDirection _direction = RotationDirection::Normal;
  RotationAxis _axis = RotationAxis::y;
  bool _stoped = false;
  float _curentSpeed = 0;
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
