// A smoothed stand-in for the player that the track cameras follow and look at: it eases towards the
// player's position and rotation while the run is on, keeps its rotation once the level is won, and stands
// still after a loss. It can also sway about the vertical axis without end.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace engine {
class Transform;
}

class CameraTrackedObject : public Singleton<CameraTrackedObject> {
  ENGINE_COMPONENT(CameraTrackedObject)

 public:
  void SetTarget(engine::Transform* target, engine::Transform* rotationTarget);
  engine::Transform* Target() const { return _target.Get(); }
  engine::Transform* RotationTarget() const { return _rotationTarget.Get(); }
  // Turns by `angle` degrees about the vertical, back, the other way and back, each leg `time` seconds.
  void OnFinish(float angle, float time);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnFrame() override;

 private:
  void ToStartRotation(float angle, float time);

  float _moveSpeed = 5;
  float _rotationSpeed = 5;
  engine::Ref<engine::Transform> _target;
  engine::Ref<engine::Transform> _rotationTarget;
};
