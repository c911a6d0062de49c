#pragma once

#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

// One candidate view. While its object is active it is a candidate for the camera brain, which makes the
// active camera of highest priority live (on a tie, the one activated last).
//
// Each frame the brain updates every candidate: the body moves the camera's own object to the follow target
// plus the follow offset (turned with the target's heading, world up), easing in with the damping time; the
// aim turns it to the look-at target; the noise stage shakes the resulting pose, not the object.
// With no follow target the camera stays where its object is; with no look-at target it keeps its rotation.
// A camera starts at its target when it becomes active or first gets one, rather than swooping in.
class VirtualCamera final : public Component {
  ENGINE_COMPONENT(VirtualCamera)

 public:
  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  Transform* Follow() const { return follow_.Get(); }
  // A camera that had no follow target starts at the new one; a change of target is damped.
  void SetFollow(Transform* target);
  Transform* LookAt() const { return lookAt_.Get(); }
  void SetLookAt(Transform* target) { lookAt_ = target; }

  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  Vec3 FollowOffset() const { return followOffset_; }
  void SetFollowOffset(Vec3 offset) { followOffset_ = offset; }
  // Seconds for the body to close most of the gap to its target (a time constant); 0 follows rigidly.
  float Damping() const { return damping_; }
  void SetDamping(float seconds) { damping_ = seconds; }
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

  CameraNoise& Noise() { return noise_; }

  // The pose of the last update, noise included.
  const CameraPose& State() const { return state_; }
  // Moves the camera on by one frame; the camera brain calls it.
  void UpdateState(float deltaTime);

 private:
  Vec3 BodyPosition(float deltaTime);
  Quat Heading(const Transform& target);

  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  int32_t priority_ = 10;
  Vec3 followOffset_{0.0f, 3.0f, -6.0f};
  float damping_ = 0.0f;
  float fieldOfView_ = 60.0f;
  CameraNoise noise_;

  CameraPose state_;
  Vec3 position_{0.0f};  // the object's pose as the last update left it, before noise
  Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  bool settled_ = false;  // a camera without targets whose last set changed nothing
  uint64_t settledStamp_ = 0;
  bool stateStill_ = false;   // the state was worked out without shake
  float easedDelta_ = -1.0f;  // the frame time and damping the share of the gap closed per frame is for
  float easedDamping_ = 0.0f;
  float easedShare_ = 0.0f;
  bool snap_ = true;
  Quat headingOf_{0.0f, 0.0f, 0.0f, 0.0f};  // no rotation: the first target's heading is always worked out
  Quat heading_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
