#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays voices through OpenAL: OpenAL Soft on the desktop, the browser toolchain's OpenAL (over Web Audio) in
// the browser. A fixed pool of OpenAL sources carries the voices, so playing allocates nothing once each clip
// has been uploaded (Prepare uploads one ahead of its first play); when the pool is full the oldest one-shot
// gives way.
class OpenALBackend : public AudioBackend {
 public:
  static constexpr int kVoiceCount = 32;

  OpenALBackend() = default;
  ~OpenALBackend() override;
  OpenALBackend(const OpenALBackend&) = delete;
  OpenALBackend& operator=(const OpenALBackend&) = delete;

  // Opens the named output device (null for the default one) and its voices. False, with the reason in
  // error, when there is no device (a machine without a sound card): the caller then goes on without sound.
  bool Open(const char* deviceName, std::string& error);
  bool IsOpen() const { return device_ != nullptr; }

  void Update(double time) override;
  void Prepare(const AudioClip& clip) override { BufferFor(clip); }
  void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop, VoiceKind kind) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void Release(AudioSourceId source) override;
  bool IsPlaying(AudioSourceId source) const override;
  void SetPaused(bool paused) override;

 private:
  struct Voice {
    unsigned int alSource = 0;
    AudioSourceId owner = 0;  // 0: free
    VoiceKind kind = VoiceKind::Main;
    double started = 0;
    bool held = false;  // paused by SetPaused, to go on when it lets go
  };

  void Close();
  unsigned int BufferFor(const AudioClip& clip);
  Voice* MainVoice(AudioSourceId source);
  Voice* FreeVoice();
  void EndVoice(Voice& voice);
  bool Sounding(const Voice& voice) const;

  void* device_ = nullptr;
  void* context_ = nullptr;
  double now_ = 0;
  std::array<Voice, kVoiceCount> voices_{};
  std::unordered_map<uint64_t, unsigned int> buffers_;
};

}  // namespace engine
