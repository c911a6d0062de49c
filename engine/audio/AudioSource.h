#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

// Plays clips for its object. Play starts its clip from the beginning, replacing what the source played;
// PlayOneShot adds a voice that plays its clip to the end over the others; both play at the source's volume,
// and a change of volume reaches the voices already sounding. A source that is disabled, inactive or
// destroyed falls silent and ignores requests to play.
class AudioSource final : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  void VisitFields(FieldVisitor& v) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  AudioClip* Clip() const { return clip_.Get(); }
  void SetClip(AudioClip* clip) { clip_ = clip; }
  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Plays the clip each time the source becomes enabled and active.
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  void Play();
  void PlayOneShot(AudioClip* clip);
  // Readies a clip this source will play as a one-shot (its own clip is readied when it is made), so that
  // the first play allocates nothing.
  void Prepare(const AudioClip* clip);
  // Ends what Play started; one-shots go on to their end.
  void Stop();
  // Whether what Play started is still sounding.
  bool IsPlaying() const;

 private:
  AudioSystem* System() const;
  AudioSourceId SourceId();

  Ref<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = true;
  AudioSourceId sourceId_ = 0;
};

}  // namespace engine
