/*
 * Maps a body shape and side to a clip and plays it through the animation player found in
 * OnCreate. The running and finish methods each pick from their own set of clips and use a fixed
 * speed, while flip, fall and fly take theirs from the caller. All of them end in Play, which
 * ignores the request when the player or the clip is missing.
 */
#include "game/player/PlayerAnimation.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/GameObject.h"

namespace {
constexpr float kRunningSpeed = 0.25f;
constexpr float kFinishSpeed = 1.0f;

// The clip of a one-sided shape: the right or the left one, or none when the side is neither.
const engine::Ref<engine::AnimationClip>* BySide(engine::Vec3 side,
                                                 const engine::Ref<engine::AnimationClip>& right,
                                                 const engine::Ref<engine::AnimationClip>& left) {
  // The comparison has a tolerance, so a side that carries small rounding errors still matches. It
  // expects the right axis or its negative; a zero or diagonal vector gives no clip.
  if (engine::Approximately(side, engine::axis::kRight)) return &right;
  if (engine::Approximately(side, -engine::axis::kRight)) return &left;
  // A null result makes the callers skip Play, so the clip already running carries on.
  return nullptr;
}
}  // namespace

void PlayerAnimation::VisitFields(engine::FieldVisitor& v) {
  v("_head", _head);
  v("_rightHand", _rightHand);
  v("_leftHand", _leftHand);
  v("_twoHands", _twoHands);
  v("_rightLeg", _rightLeg);
  v("_leftLeg", _leftLeg);
  v("_twoLegs", _twoLegs);
  v("_finishOnlyHead", _finishOnlyHead);
  v("_finishRightHand", _finishRightHand);
  v("_finishLeftHand", _finishLeftHand);
  v("_finishTwoHands", _finishTwoHands);
  v("_finishDance", _finishDance);
  v("_flip", _flip);
  v("_fall", _fall);
  v("_fly", _fly);
}

void PlayerAnimation::OnCreate() {
  _animationPlayer = GetComponent<engine::AnimationPlayer>();
}

void PlayerAnimation::UpdateStateAnimation(BodyState state, engine::Vec3 side, float fadeDuration) {
  const engine::Ref<engine::AnimationClip>* clip = nullptr;
  switch (state) {
    case BodyState::OnlyHead:
      clip = &_head;
      break;
    case BodyState::OneHand:
      // Returns the address of a member, not a copy, so `clip` stays valid for as long as this
      // component does.
      clip = BySide(side, _rightHand, _leftHand);
      break;
    case BodyState::TwoHands:
      clip = &_twoHands;
      break;
    case BodyState::OneLeg:
      clip = BySide(side, _rightLeg, _leftLeg);
      break;
    case BodyState::TwoLegs:
      clip = &_twoLegs;
      break;
  }
  if (clip) Play(*clip, kRunningSpeed, fadeDuration);
}

void PlayerAnimation::SetFinishAnimation(BodyState state, engine::Vec3 side, float fadeDuration) {
  const engine::Ref<engine::AnimationClip>* clip = nullptr;
  switch (state) {
    case BodyState::OnlyHead:
      clip = &_finishOnlyHead;
      break;
    case BodyState::OneHand:
      clip = BySide(side, _finishRightHand, _finishLeftHand);
      break;
    case BodyState::TwoHands:
      clip = &_finishTwoHands;
      break;
    // Both leg shapes share the dance, so the side plays no part once the body has a leg.
    case BodyState::OneLeg:
    case BodyState::TwoLegs:
      clip = &_finishDance;
      break;
  }
  if (clip) Play(*clip, kFinishSpeed, fadeDuration);
}

void PlayerAnimation::Flip(float speed, float fadeDuration) {
  Play(_flip, speed, fadeDuration);
}

void PlayerAnimation::Fall(float speed, float fadeDuration) {
  Play(_fall, speed, fadeDuration);
}

void PlayerAnimation::Fly(float speed, float fadeDuration) {
  Play(_fly, speed, fadeDuration);
}

void PlayerAnimation::Stop() {
  // Disables the animation player itself; nothing in this class enables it again, so a later Play
  // does not undo this by its own code.
  if (_animationPlayer) _animationPlayer->SetEnabled(false);
}

void PlayerAnimation::Play(const engine::Ref<engine::AnimationClip>& clip, float speed, float fadeDuration) {
  // An unassigned clip is skipped here, which lets the callers pass their fields on without
  // checking them.
  if (!_animationPlayer || !clip) return;
  _animationPlayer->Play(clip, fadeDuration).SetSpeed(speed);
}
