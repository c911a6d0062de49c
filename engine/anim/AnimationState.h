#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipSampler.h"
#include "engine/core/Ref.h"

namespace engine {

// One clip on an animation player: its playing time, playback speed and blend weight.
// The player owns its states; a reference to one stays valid for the player's life.
class AnimationState {
 public:
  AnimationClip* Clip() const { return clip_.Get(); }

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  // Time in clip lengths: 0.5 halfway through the first pass of the clip.
  float NormalizedTime() const;

  float Weight() const { return weight_; }
  // The weight the state is fading towards: 1 for the clip last played, 0 for the others.
  float TargetWeight() const { return targetWeight_; }
  bool IsPlaying() const { return playing_; }

 private:
  friend class AnimationPlayer;

  // Moves time and weight on by `deltaTime`; a state that has faded out stops and rewinds.
  void Advance(float deltaTime);
  void FadeTo(float target, float duration);

  Ref<AnimationClip> clip_;
  ClipSampler sampler_;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  float weight_ = 0.0f;
  float targetWeight_ = 0.0f;
  float fadeSpeed_ = 0.0f;
  bool playing_ = false;
};

}  // namespace engine
