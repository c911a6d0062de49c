#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// What the game hears on a machine without a sound device: nothing, at no cost.
class SilentBackend final : public AudioBackend {
 public:
  void Update(double) override {}
  void Play(AudioSourceId, const AudioClip&, float, bool, VoiceKind) override {}
  void Stop(AudioSourceId) override {}
  void SetVolume(AudioSourceId, float) override {}
  void Release(AudioSourceId) override {}
  bool IsPlaying(AudioSourceId) const override { return false; }
  void SetPaused(bool) override {}
};

}  // namespace engine
