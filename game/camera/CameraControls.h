// The camera controller: holds the track cameras (0 standard, 1 uphill, 2 downhill), switches and aims them,
// shakes camera 0 and makes the smoothed tracked object the cameras follow.
#pragma once

#include <vector>

#include "game/core/Singleton.h"

class CameraTrackedObject;
namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

class CameraControls : public Singleton<CameraControls> {
  ENGINE_COMPONENT(CameraControls)

 public:
  void SetFollowTarget(engine::Transform* follow, engine::Transform* lookAt);
  void SetCamera(int index);
  void SetFinishCam();
  void SetDeathCam();
  void CameraShake();
  CameraTrackedObject* GetTrackedObject(engine::Transform* target, engine::Transform* rotationTarget);
  const std::vector<engine::Ref<engine::VirtualCamera>>& Cams() const { return _cams; }

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  std::vector<engine::Ref<engine::VirtualCamera>> _cams;
  engine::Ref<engine::VirtualCamera> _finishCam;
  engine::Ref<engine::VirtualCamera> _deathCam;
  engine::Ref<CameraTrackedObject> _trackedObject;
};
