#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/PoseMixer.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays animation clips on the bones below its object: the child transforms (at any depth) named like the
// clips' tracks. Each frame, while the player is enabled, every state with weight is sampled at its time and
// the poses are blended by weight onto the bones; a disabled player leaves the bones as they are.
//
// Play(clip, fade) cross-fades in fixed-speed mode: the played state's weight rises, and every other state's
// weight falls, at the rate of a full fade over `fade` seconds. Times and fades run on scaled time.
class AnimationPlayer final : public Component {
  ENGINE_COMPONENT(AnimationPlayer)

 public:
  void VisitFields(FieldVisitor& v) override;
  void OnCreate() override;
  void OnFrame() override;

  // Fades `clip` in over `fadeDuration` seconds (0 cuts to it) and returns its state. A playing clip keeps
  // its time; a stopped one starts from the beginning. With no clip nothing changes and an unused state is
  // returned.
  AnimationState& Play(const Ref<AnimationClip>& clip, float fadeDuration = 0.0f);
  // The state of `clip`, or none if it was never added or played.
  AnimationState* State(const AnimationClip* clip) const;
  // The state last played, or none.
  AnimationState* Current() const { return current_; }

  // Advances the states by `deltaTime` and poses the bones; the frame callback does this with the frame time.
  void Step(float deltaTime);

 private:
  AnimationState& StateFor(AnimationClip& clip);
  void AddBones(const AnimationClip& clip);
  // A bone and the id that tells whether it is gone.
  struct Bone {
    Transform* transform;
    ObjectId id;
  };
  // How a clip played alone at full weight poses a bone: mixing the channels it reads (the clip's, or the
  // rest pose's where the clip has none), or, for a bone the clip holds still, with a pose worked out once
  // and the rotation the transform keeps of it.
  struct HeldBone {
    const Vec3* position;
    const Quat* rotation;
    Vec3 heldPosition;
    Quat heldRotation;
    Quat kept;
    bool held;
  };

  Transform* BoneAt(std::size_t i) const {
    return Object::IsGone(bones_[i].id) ? nullptr : bones_[i].transform;
  }
  void ApplySingle(AnimationState& state);
  void ApplyWhole(const ClipSampler& sampler, const Pose& pose);
  void Hold(const ClipSampler& sampler, const Pose& pose);
  void ApplyBlend();

  std::vector<Ref<AnimationClip>> clips_;

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<AnimationState*> playing_;
  AnimationState* current_ = nullptr;
  AnimationState unused_;
  std::vector<std::string> boneNames_;
  std::vector<Bone> bones_;
  Pose rest_;
  std::vector<HeldBone> held_;
  const ClipSampler* heldFor_ = nullptr;  // with the revision its clip had
  uint64_t heldRevision_ = 0;
  Pose blended_;
  PoseMixer mixer_;
};

}  // namespace engine
