/*
 * Passes each play, stop, volume and pause request to the current backend, after Synced has told
 * that backend the scene's real time. The system starts out with a recording backend; OpenDevice
 * replaces it with the sound device or, if that fails, a silent one. The prepared clips are
 * remembered here so that a backend set later can ready them too.
 */
#include "engine/audio/AudioSystem.h"

#include <string>

#include "engine/audio/OpenALBackend.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

AudioSystem::AudioSystem(Scene& scene) : clock_(scene.GetClock()) {
  SetBackend(std::make_unique<RecordingBackend>());
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(Scene& scene) {
  return scene.System<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  recording_ = dynamic_cast<RecordingBackend*>(backend_.get());
  // The new backend has not been told the time, so this makes the next Synced call update it even
  // if the clock has not moved.
  syncedTime_ = -1;
  for (const Ref<AudioClip>& clip : prepared_)
    if (const AudioClip* kept = clip.Get()) backend_->Prepare(*kept);
}

void AudioSystem::Prepare(const AudioClip& clip) {
  for (const Ref<AudioClip>& known : prepared_)
    if (known.Get() == &clip) return;
  prepared_.emplace_back(&clip);
  backend_->Prepare(clip);
}

bool AudioSystem::OpenDevice(const char* deviceName) {
  auto device = std::make_unique<OpenALBackend>();
  std::string error;
  if (device->Open(deviceName, error)) {
    SetBackend(std::move(device));
    return true;
  }
  Log::Warning("audio: " + error + ", running silent");
  SetBackend(std::make_unique<SilentBackend>());
  return false;
}

RecordingBackend* AudioSystem::Recording() {
  Synced();
  return recording_;
}

void AudioSystem::Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop, VoiceKind kind) {
  Synced().Play(source, clip, volume, loop, kind);
}

void AudioSystem::Stop(AudioSourceId source) {
  Synced().Stop(source);
}

void AudioSystem::SetVolume(AudioSourceId source, float volume) {
  Synced().SetVolume(source, volume);
}

void AudioSystem::Release(AudioSourceId source) {
  Synced().Release(source);
}

bool AudioSystem::IsPlaying(AudioSourceId source) {
  return Synced().IsPlaying(source);
}

void AudioSystem::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Synced().SetPaused(paused);
}

AudioBackend& AudioSystem::Synced() {
  // Calls made at one clock reading share a single Update; the next one follows when the reading
  // changes.
  if (clock_.realTime != syncedTime_) {
    syncedTime_ = clock_.realTime;
    backend_->Update(syncedTime_);
  }
  return *backend_;
}

}  // namespace engine
