#include "engine/camera/VirtualCamera.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/camera/CameraBrain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

// The target's heading about world up, ignoring its pitch and roll; worked out again only when the target
// has turned.
Quat VirtualCamera::Heading(const Transform& target) {
  const Quat rotation = target.Rotation();
  if (rotation == headingOf_) return heading_;
  Vec3 forward = rotation * axis::kForward;
  forward.y = 0.0f;
  headingOf_ = rotation;
  heading_ = glm::length(forward) > 1e-5f ? LookRotation(forward) : Identity();
  return heading_;
}

void VirtualCamera::VisitFields(FieldVisitor& v) {
  v("priority", priority_);
  v("follow", follow_);
  v("lookAt", lookAt_);
  v("followOffset", followOffset_);
  v("damping", damping_);
  v("fieldOfView", fieldOfView_);
  v("noise", noise_);
}

void VirtualCamera::OnEnable() {
  snap_ = true;
  settled_ = false;
  if (Scene* scene = gameObject().GetScene()) scene->System<CameraBrain>().Activate(*this);
}

void VirtualCamera::SetFollow(Transform* target) {
  if (!follow_) snap_ = true;
  follow_ = target;
}

void VirtualCamera::OnDisable() {
  if (Scene* scene = gameObject().GetScene()) {
    if (CameraBrain* brain = scene->FindSystem<CameraBrain>()) brain->Deactivate(*this);
  }
}

Vec3 VirtualCamera::BodyPosition(float deltaTime) {
  const Vec3 current = transform().Position();
  const Transform* target = follow_.Get();
  if (!target) return current;
  const Vec3 desired = target->Position() + Heading(*target) * followOffset_;
  if (snap_ || !(damping_ > 0.0f)) return desired;
  // Frames of one length ease by the same share of the gap.
  if (deltaTime != easedDelta_ || damping_ != easedDamping_) {
    easedDelta_ = deltaTime;
    easedDamping_ = damping_;
    easedShare_ = 1.0f - std::exp(-deltaTime / damping_);
  }
  return current + (desired - current) * easedShare_;
}

// A camera without targets sets its object to the pose it reads from it. Once such a set has left the object
// as it was, the next one would read and set the same numbers again: until something moves the object (its
// change stamp grows), the pose read last stands.
void VirtualCamera::UpdateState(float deltaTime) {
  Transform& own = transform();
  const bool idle = !follow_ && !lookAt_;
  const bool kept = idle && settled_ && own.ChangeStamp() == settledStamp_;
  if (!kept) {
    position_ = BodyPosition(deltaTime);
    // The object's own rotation is worked out only where no aim replaces it.
    const Transform* target = lookAt_.Get();
    const Vec3 toTarget = target ? target->Position() - position_ : Vec3(0.0f);
    rotation_ = target && glm::length(toTarget) > 1e-5f ? LookRotation(toTarget) : own.Rotation();
    const uint64_t stamp = own.ChangeStamp();
    own.SetPositionAndRotation(position_, rotation_);
    settled_ = idle && own.ChangeStamp() == stamp;
    settledStamp_ = stamp;
  }
  snap_ = false;

  noise_.Advance(deltaTime);
  // Without shake the state is a function of the kept pose and the field of view alone: while those stay,
  // the state worked out last stands.
  const bool still = noise_.AmplitudeGain() == 0.0f;
  // Compared bit for bit (the browser toolchain's library has no std::bit_cast).
  const bool sameView = std::memcmp(&state_.fieldOfView, &fieldOfView_, sizeof fieldOfView_) == 0;
  if (kept && still && stateStill_ && sameView) return;
  state_ = {position_ + rotation_ * noise_.PositionOffset(),
            glm::normalize(rotation_ * noise_.RotationOffset()), fieldOfView_};
  stateStill_ = still;
}

}  // namespace engine
