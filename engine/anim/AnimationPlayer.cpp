#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The first transform named `name` below `parent`, depth first, not `parent` itself.
Transform* FindBelow(const Transform& parent, std::string_view name) {
  for (Transform* child : parent.Children()) {
    if (child->gameObject().Name() == name) return child;
    if (Transform* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void AnimationPlayer::VisitFields(FieldVisitor& v) {
  v("clips", clips_);
}

// The states and the bones are set up once, so that playing a listed clip later allocates nothing.
void AnimationPlayer::OnCreate() {
  for (const Ref<AnimationClip>& clip : clips_) {
    if (clip) StateFor(*clip);
  }
}

void AnimationPlayer::OnFrame() {
  Step(Time::DeltaTime());
}

AnimationState& AnimationPlayer::Play(const Ref<AnimationClip>& clip, float fadeDuration) {
  if (!clip) {
    Log::Warning("AnimationPlayer on " + gameObject().Name() + ": no clip to play");
    unused_ = AnimationState{};
    return unused_;
  }
  AnimationState& played = StateFor(*clip);
  for (const auto& state : states_) {
    if (state.get() != &played) state->FadeTo(0.0f, fadeDuration);
  }
  played.FadeTo(1.0f, fadeDuration);
  current_ = &played;
  playing_.clear();
  for (const auto& state : states_) {
    if (state->playing_) playing_.push_back(state.get());
  }
  return played;
}

AnimationState* AnimationPlayer::State(const AnimationClip* clip) const {
  for (const auto& state : states_) {
    if (clip && state->Clip() == clip) return state.get();
  }
  return nullptr;
}

AnimationState& AnimationPlayer::StateFor(AnimationClip& clip) {
  if (AnimationState* found = State(&clip)) return *found;
  AddBones(clip);
  auto state = std::make_unique<AnimationState>();
  state->clip_ = &clip;
  state->sampler_.Bind(clip, boneNames_);
  states_.push_back(std::move(state));
  playing_.reserve(states_.size());
  for (const auto& s : states_) s->sampler_.Resize(boneNames_.size());
  return *states_.back();
}

// Bones are the transforms that some clip of this player animates; their pose when first found is the rest
// pose that fills in where the playing clips' weights fall short.
void AnimationPlayer::AddBones(const AnimationClip& clip) {
  for (const BoneTrack& track : clip.Tracks()) {
    if (std::find(boneNames_.begin(), boneNames_.end(), track.bone) != boneNames_.end()) continue;
    Transform* bone = FindBelow(transform(), track.bone);
    if (!bone) continue;
    boneNames_.push_back(track.bone);
    bones_.push_back({bone, bone->Id()});
    rest_.Resize(boneNames_.size());
    rest_[rest_.Size() - 1] = {bone->LocalPosition(), bone->LocalRotation(), true, true};
    held_.resize(bones_.size());
    heldFor_ = nullptr;
  }
}

// A state that is not playing has faded out to no weight, so one pass over the playing states (kept in the
// order of all states, the order they are mixed in) both moves them on and finds the ones to pose. Most
// frames one clip plays at full weight: its pose is mixed with the rest pose bone by bone as it is written,
// the same numbers as a mix of all states without the passes over every state's pose.
void AnimationPlayer::Step(float deltaTime) {
  AnimationState* single = nullptr;
  int weighted = 0;
  for (AnimationState* state : playing_) {
    state->Advance(deltaTime);
    if (!(state->weight_ > 0.0f) || !state->Clip()) continue;
    single = state;
    ++weighted;
  }
  std::erase_if(playing_, [](const AnimationState* state) { return !state->playing_; });
  if (weighted == 1)
    ApplySingle(*single);
  else
    ApplyBlend();
}

void AnimationPlayer::ApplySingle(AnimationState& state) {
  const Pose& pose = state.sampler_.Sample(*state.Clip(), state.time_);
  if (state.weight_ == 1.0f) return ApplyWhole(state.sampler_, pose);
  for (size_t i = 0; i < bones_.size(); ++i) {
    if (Transform* bone = BoneAt(i)) {
      const BonePose mixed = PoseMixer::MixOne(pose[i], state.weight_, rest_[i]);
      bone->SetLocalPositionAndRotation(mixed.position, mixed.rotation);
    }
  }
}

// A bone that the clip holds still gets the same pose every frame: it is worked out once, and the bone is
// set only when its transform no longer has it (when it does, the setter would leave it as it is).
void AnimationPlayer::ApplyWhole(const ClipSampler& sampler, const Pose& pose) {
  if (&sampler != heldFor_ || sampler.Revision() != heldRevision_) Hold(sampler, pose);
  for (size_t i = 0; i < bones_.size(); ++i) {
    Transform* bone = BoneAt(i);
    if (!bone) continue;
    const HeldBone& held = held_[i];
    if (!held.held) {
      const BonePose mixed = PoseMixer::MixWhole(*held.position, *held.rotation);
      bone->SetLocalPositionAndRotation(mixed.position, mixed.rotation);
    } else if (bone->LocalPosition() != held.heldPosition || bone->LocalRotation() != held.kept) {
      bone->SetLocalPositionAndRotation(held.heldPosition, held.heldRotation);
    }
  }
}

// Transforms keep a set rotation as Normalized gives it.
void AnimationPlayer::Hold(const ClipSampler& sampler, const Pose& pose) {
  heldFor_ = &sampler;
  heldRevision_ = sampler.Revision();
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BonePose& own = pose[i];
    const Vec3& position = own.hasPosition ? own.position : rest_[i].position;
    const Quat& rotation = own.hasRotation ? own.rotation : rest_[i].rotation;
    const BonePose mixed = PoseMixer::MixWhole(position, rotation);
    held_[i] = {&position,        &rotation, mixed.position, mixed.rotation, Normalized(mixed.rotation),
                !sampler.Moves(i)};
  }
}

void AnimationPlayer::ApplyBlend() {
  mixer_.Begin(rest_);
  for (AnimationState* state : playing_) {
    const AnimationClip* clip = state->Clip();
    if (!clip || !(state->weight_ > 0.0f)) continue;
    mixer_.Add(state->sampler_.Sample(*clip, state->time_), state->weight_);
  }
  mixer_.Finish(blended_);
  for (size_t i = 0; i < bones_.size(); ++i) {
    if (Transform* bone = BoneAt(i)) {
      bone->SetLocalPositionAndRotation(blended_[i].position, blended_[i].rotation);
    }
  }
}

}  // namespace engine
