// A camera zone along the track: when the player runs into it, the zone's track camera (0 standard,
// 1 uphill, 2 downhill) becomes the live one. Its marker mesh only shows the zone to level designers.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class CameraControllerObject : public engine::Component {
  ENGINE_COMPONENT(CameraControllerObject)

 public:
  static constexpr int kMinCamera = 0;
  static constexpr int kMaxCamera = 2;
  static constexpr const char* kCameraNumberTooltip = "0 - стандартная, 1 - при подъеме, 2 - при спуске";

  int CameraNumber() const { return _cameraNumber; }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;
  void OnTriggerEntered(engine::Collider& other) override;

 private:
  int32_t _cameraNumber = 0;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
};
