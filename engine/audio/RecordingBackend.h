#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One voice as it was started, and when it ended early.
struct PlayedVoice {
  double time = 0;  // when it started, on the caller's clock
  AudioSourceId source = 0;
  std::string clip;
  double length = 0;  // the clip's length in seconds
  float volume = 1;   // the volume it started at
  bool loop = false;
  VoiceKind kind = VoiceKind::Main;
  double stoppedAt = -1;  // when Stop, a replacing Play or Release ended it; -1 if nothing did
  double heldAt = -1;     // when a pause held it, while it is held; -1 otherwise
  double heldFor = 0;     // seconds it was held by pauses that ended

  // Sounding at `now`: started, not stopped, and not yet at its end (a looping voice has no end); a held
  // voice sounds on, silent, until the pause lets it go, and ends that much later.
  bool SoundingAt(double now) const;
  // Sounding and not held: the voice is heard.
  bool HeardAt(double now) const { return heldAt < 0 && SoundingAt(now); }
};

// A backend that plays nothing and remembers what it was asked: for headless runs and tests. It keeps every
// voice that still sounds and the newest kKeptVoices of the others, so that a long headless run neither
// grows nor slows.
class RecordingBackend : public AudioBackend {
 public:
  static constexpr size_t kKeptVoices = 1024;

  RecordingBackend();

  void Update(double time) override { now_ = time; }
  void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop, VoiceKind kind) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void Release(AudioSourceId source) override;
  bool IsPlaying(AudioSourceId source) const override;
  void SetPaused(bool paused) override;

  double Now() const { return now_; }
  // The voices started, in order: every one that sounds, and at least the newest kKeptVoices of the rest.
  const std::vector<PlayedVoice>& Played() const { return played_; }
  // How many voices of the source sound now.
  int SoundingCount(AudioSourceId source) const;
  // The source's last volume set through SetVolume; 1 if none was set.
  float Volume(AudioSourceId source) const;
  void Clear() { played_.clear(); }

 private:
  struct VolumeSetting {
    AudioSourceId source;
    float volume;
  };
  void EndVoices(AudioSourceId source, bool mainOnly);
  void ForgetOldVoices();

  double now_ = 0;
  std::vector<PlayedVoice> played_;
  std::vector<VolumeSetting> volumes_;
};

}  // namespace engine
