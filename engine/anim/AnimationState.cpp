#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationState::NormalizedTime() const {
  const AnimationClip* clip = clip_.Get();
  return clip && clip->Length() > 0.0f ? time_ / clip->Length() : 0.0f;
}

// Fixed-speed fading: the weight moves at the rate of a full fade over `duration`, so a state that is already
// part of the way there arrives sooner.
void AnimationState::FadeTo(float target, float duration) {
  targetWeight_ = target;
  if (duration > 0.0f) {
    fadeSpeed_ = 1.0f / duration;
  } else {
    weight_ = target;
    fadeSpeed_ = 0.0f;
  }
  if (target > 0.0f) playing_ = true;
}

void AnimationState::Advance(float deltaTime) {
  if (!playing_) return;
  time_ += deltaTime * speed_;
  const float step = fadeSpeed_ * deltaTime;
  weight_ = weight_ < targetWeight_ ? std::min(weight_ + step, targetWeight_)
                                    : std::max(weight_ - step, targetWeight_);
  // Frame times do not add up exactly to a fade's length; a hair's breadth from the end counts as there.
  if (std::abs(weight_ - targetWeight_) < 1e-5f) weight_ = targetWeight_;
  if (weight_ <= 0.0f && targetWeight_ <= 0.0f) {
    playing_ = false;
    time_ = 0.0f;
  }
}

}  // namespace engine
