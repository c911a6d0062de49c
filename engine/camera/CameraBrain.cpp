/*
 * Chooses one virtual camera per frame and drives the main camera from its pose. PlaceCameras
 * updates the candidates, picks the live one, lets SwitchTo start a blend or a cut if it changed,
 * then computes output_ and copies it to the main camera. A blend duration above zero is what
 * marks a blend as running.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Scene.h"

namespace engine {

CameraBrain::CameraBrain(Scene& scene) : scene_(scene) {
  candidates_.reserve(16);
}

void CameraBrain::Activate(VirtualCamera& camera) {
  // Removing first keeps one entry per camera, and the fresh number makes a reactivated camera win
  // ties.
  Deactivate(camera);
  candidates_.push_back({&camera, ++activations_});
}

void CameraBrain::Deactivate(VirtualCamera& camera) {
  std::erase_if(candidates_, [&](const Candidate& c) { return c.camera.Get() == &camera; });
}

VirtualCamera* CameraBrain::LiveCamera() const {
  return live_.Get();
}

VirtualCamera* CameraBrain::BlendingFrom() const {
  return IsBlending() ? from_.Get() : nullptr;
}

float CameraBrain::BlendProgress() const {
  return IsBlending() ? std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f) : 1.0f;
}

VirtualCamera* CameraBrain::ChooseLive() const {
  const Candidate* best = nullptr;
  for (const Candidate& c : candidates_) {
    const VirtualCamera* camera = c.camera.Get();
    if (!camera) continue;
    const VirtualCamera* leader = best ? best->camera.Get() : nullptr;
    if (!leader || camera->Priority() > leader->Priority() ||
        (camera->Priority() == leader->Priority() && c.activation > best->activation)) {
      best = &c;
    }
  }
  return best ? best->camera.Get() : nullptr;
}

void CameraBrain::SwitchTo(VirtualCamera* camera, float blendTime) {
  if (placed_ && camera && blendTime > 0.0f) {
    // In mid-blend the view belongs to no single camera, so from_ stays empty and the new blend
    // starts from the fixed output_ pose.
    from_ = IsBlending() ? nullptr : live_.Get();
    fromPose_ = output_;
    blendElapsed_ = 0.0f;
    blendDuration_ = blendTime;
  } else {
    from_ = nullptr;
    blendDuration_ = 0.0f;
  }
  live_ = camera;
}

Camera* CameraBrain::MainCamera() {
  Camera* main = main_.Get();
  if (!main || !main->IsActiveAndEnabled()) {
    main = scene_.FindObjectOfType<Camera>();
    main_ = main;
  }
  return main;
}

void CameraBrain::PlaceCameras(float deltaTime) {
  // Updates every candidate, not just the live one, so a camera being blended away from keeps
  // moving while active.
  for (const Candidate& c : candidates_) {
    if (VirtualCamera* camera = c.camera.Get()) camera->UpdateState(deltaTime);
  }
  Camera* main = MainCamera();
  VirtualCamera* chosen = ChooseLive();
  if (chosen != live_.Get()) SwitchTo(chosen, main ? main->BlendTime() : 0.0f);
  // The switch to none has already cancelled any blend; output_ and placed_ remain, so the next
  // camera can blend from the last view.
  if (!chosen) return;

  if (IsBlending()) {
    // If from_ is empty or gone, the last stored pose serves as the start.
    if (const VirtualCamera* from = from_.Get()) fromPose_ = from->State();
    // Frame times do not add up exactly to the blend time; a hair's breadth from the end counts as there.
    blendElapsed_ += deltaTime;
    // The frame that starts a blend already advances it: with a blend time of 0.8 and frames of
    // 0.2, progress begins at 0.25.
    if (blendElapsed_ > blendDuration_ - 1e-5f) blendElapsed_ = blendDuration_;
    const float eased = EaseAt(main ? main->BlendEase() : Ease::Linear, BlendProgress());
    output_ = CameraPose::Blend(fromPose_, chosen->State(), eased);
    if (blendElapsed_ >= blendDuration_) {
      blendDuration_ = 0.0f;
      from_ = nullptr;
    }
  } else {
    output_ = chosen->State();
  }
  placed_ = true;
  if (main) {
    main->transform().SetPositionAndRotation(output_.position, output_.rotation);
    main->SetFieldOfView(output_.fieldOfView);
  }
}

}  // namespace engine
