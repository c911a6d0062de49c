#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one audio source to a backend; 0 is none. The audio system hands these out.
using AudioSourceId = uint32_t;

// A source has at most one main voice (what Play starts, Stop ends) and any number of one-shot voices that
// play to their end over it.
enum class VoiceKind { Main, OneShot };

// What makes voices heard (or records them). The caller owns the clock: Update gives the current time once a
// frame, before that frame's calls. A clip must outlive the voices playing it.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void Update(double time) = 0;
  // Readies a clip to be played, so that its first play allocates nothing (a device uploads it).
  virtual void Prepare(const AudioClip& clip) { (void)clip; }
  // A main voice replaces the source's main voice; a one-shot voice is added beside the others.
  virtual void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop, VoiceKind kind) = 0;
  // Ends the source's main voice; its one-shots go on.
  virtual void Stop(AudioSourceId source) = 0;
  // Sets the volume of every voice of the source, sounding now or later.
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  // Ends every voice of a source that is going away.
  virtual void Release(AudioSourceId source) = 0;
  // Whether the source's main voice is still sounding (a held voice still is).
  virtual bool IsPlaying(AudioSourceId source) const = 0;
  // Holds every voice sounding now where it is (true), or lets the held voices go on (false). Voices played
  // while others are held sound at once.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
