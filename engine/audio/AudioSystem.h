#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/time/FrameSystem.h"

namespace engine {

class RecordingBackend;
class Scene;
struct Clock;

// The scene's sound: it owns the backend the application chose and hands out source ids. Until told
// otherwise it records (headless runs and tests); the desktop and browser apps call OpenDevice. Every call
// first tells the backend the scene's real time, so recorded voices carry the time they were played and
// finished voices are known to have ended; sound runs in real time, also while the game's time stands still,
// unless the game pauses it.
class AudioSystem final : public FrameSystem {
 public:
  bool TakesPart(FramePhase) const override { return false; }
  explicit AudioSystem(Scene& scene);
  ~AudioSystem() override;

  // The audio system of the component's scene, made on first use.
  static AudioSystem& Of(Scene& scene);

  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // Opens the sound device (null: the default one). Without a device the game goes on silent, with one log
  // line; returns whether a device opened.
  bool OpenDevice(const char* deviceName = nullptr);
  // The recording backend, if that is the one in use, brought up to the scene's time.
  RecordingBackend* Recording();

  AudioSourceId NewSource() { return ++lastSource_; }
  // Readies a clip in the backend, and in any backend set later, so that its first play allocates nothing.
  void Prepare(const AudioClip& clip);
  void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop, VoiceKind kind);
  void Stop(AudioSourceId source);
  void SetVolume(AudioSourceId source, float volume);
  void Release(AudioSourceId source);
  bool IsPlaying(AudioSourceId source);
  // Holds every voice sounding now (true) or lets them go on (false); voices played meanwhile sound.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }

 private:
  AudioBackend& Synced();

  Clock& clock_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Ref<AudioClip>> prepared_;
  RecordingBackend* recording_ = nullptr;
  double syncedTime_ = -1;
  AudioSourceId lastSource_ = 0;
  bool paused_ = false;
};

}  // namespace engine
