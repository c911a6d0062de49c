#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

// The main camera: the one view the renderer draws. The camera brain moves it to the live virtual camera and
// sets its field of view; its blend settings say how the brain blends from one virtual camera to the next.
class Camera final : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  void VisitFields(FieldVisitor& v) override;

  // The first active camera of the current scene, or none; once found, kept while it stays active.
  static Camera* Main();

  // Vertical, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClip() const { return nearClip_; }
  void SetNearClip(float distance) { nearClip_ = distance; }
  float FarClip() const { return farClip_; }
  void SetFarClip(float distance) { farClip_ = distance; }

  // Seconds from one live virtual camera to the next; 0 cuts.
  float BlendTime() const { return blendTime_; }
  void SetBlendTime(float seconds) { blendTime_ = seconds; }
  engine::Ease BlendEase() const { return blendEase_; }
  void SetBlendEase(engine::Ease ease) { blendEase_ = ease; }

 private:
  float fieldOfView_ = 60.0f;
  float nearClip_ = 0.3f;
  float farClip_ = 1000.0f;
  float blendTime_ = 0.8f;
  engine::Ease blendEase_ = engine::Ease::InOutCubic;
};

}  // namespace engine
