// Chooses the character's clip: the running clip by body shape and side, the finish clips, and the flip, fall
// and fly of actions; the animation player on the same object plays it with a cross-fade.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/body/BodyTypes.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
}  // namespace engine

class PlayerAnimation : public engine::Component {
  ENGINE_COMPONENT(PlayerAnimation)

 public:
  void UpdateStateAnimation(BodyState state, engine::Vec3 side, float fadeDuration);
  void SetFinishAnimation(BodyState state, engine::Vec3 side, float fadeDuration);
  void Flip(float speed, float fadeDuration);
  void Fall(float speed, float fadeDuration);
  void Fly(float speed, float fadeDuration);
  void Stop();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;

 private:
  void Play(const engine::Ref<engine::AnimationClip>& clip, float speed, float fadeDuration);

  engine::Ref<engine::AnimationPlayer> _animationPlayer;
  engine::Ref<engine::AnimationClip> _head, _rightHand, _leftHand, _twoHands, _rightLeg, _leftLeg, _twoLegs;
  engine::Ref<engine::AnimationClip> _finishOnlyHead, _finishRightHand, _finishLeftHand, _finishTwoHands,
      _finishDance;
  engine::Ref<engine::AnimationClip> _flip, _fall, _fly;
};
