#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/CameraPose.h"
#include "engine/core/Ref.h"
#include "engine/time/FrameSystem.h"

namespace engine {

class Camera;
class Scene;
class VirtualCamera;

// Places the main camera at the end of each frame, after everything that moves has moved.
//
// The live camera is the active virtual camera of highest priority; on a tie, the one activated most
// recently. When the live camera changes, the view blends from the old one (which keeps moving if it is still
// active) to the new one over the main camera's blend time and ease; a change during a blend blends on from
// the view as it was. The first camera to go live is cut to. With no active virtual camera the main camera
// stays.
class CameraBrain final : public FrameSystem {
 public:
  bool TakesPart(FramePhase phase) const override { return phase == FramePhase::PlaceCameras; }
  explicit CameraBrain(Scene& scene);

  void PlaceCameras(float deltaTime) override;

  VirtualCamera* LiveCamera() const;
  // The camera being blended away from, or none (also when blending on from an interrupted blend).
  VirtualCamera* BlendingFrom() const;
  bool IsBlending() const { return blendDuration_ > 0.0f; }
  // How far the blend has come in time, 0 to 1; 1 when no blend runs.
  float BlendProgress() const;
  // The pose given to the main camera in the last frame.
  const CameraPose& Output() const { return output_; }

  // Virtual cameras report their activation here.
  void Activate(VirtualCamera& camera);
  void Deactivate(VirtualCamera& camera);

 private:
  struct Candidate {
    Ref<VirtualCamera> camera;
    uint64_t activation;
  };

  VirtualCamera* ChooseLive() const;
  void SwitchTo(VirtualCamera* camera, float blendTime);
  Camera* MainCamera();

  Scene& scene_;
  std::vector<Candidate> candidates_;
  uint64_t activations_ = 0;
  Ref<VirtualCamera> live_;
  Ref<VirtualCamera> from_;
  CameraPose fromPose_;
  CameraPose output_;
  bool placed_ = false;  // output_ holds a view to blend from
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  Ref<Camera> main_;
};

}  // namespace engine
