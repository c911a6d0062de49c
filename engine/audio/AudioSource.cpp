/*
 * Connects a scene object's sound settings to the scene's audio system. The source passes its
 * clip, volume and loop flag along with an id that it draws at its first play; later calls to
 * stop, change or query its voices go by that id, and do not reach the system while it is still 0.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void AudioSource::VisitFields(FieldVisitor& v) {
  v("clip", clip_);
  v("volume", volume_);
  v("loop", loop_);
  v("playOnAwake", playOnAwake_);
}

void AudioSource::OnCreate() {
  Prepare(clip_.Get());
}

void AudioSource::Prepare(const AudioClip* clip) {
  if (clip && gameObject().GetScene()) System()->Prepare(*clip);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  // The scene may be tearing down; a source that never sounded has nothing to release.
  if (!sourceId_) return;
  // Avoids System(), which dereferences the scene and would make an audio system if there were
  // none. The id is kept, so playing after a later enable uses it again.
  if (Scene* scene = gameObject().GetScene())
    if (AudioSystem* system = scene->FindSystem<AudioSystem>()) system->Release(sourceId_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (sourceId_) System()->SetVolume(sourceId_, volume_);
}

void AudioSource::Play() {
  AudioClip* clip = clip_.Get();
  if (!clip || !IsActiveAndEnabled()) return;
  System()->Play(SourceId(), *clip, volume_, loop_, VoiceKind::Main);
}

void AudioSource::PlayOneShot(AudioClip* clip) {
  if (!clip || !IsActiveAndEnabled()) return;
  System()->Play(SourceId(), *clip, volume_, false, VoiceKind::OneShot);
}

void AudioSource::Stop() {
  if (sourceId_) System()->Stop(sourceId_);
}

bool AudioSource::IsPlaying() const {
  return sourceId_ && System()->IsPlaying(sourceId_);
}

AudioSystem* AudioSource::System() const {
  return &AudioSystem::Of(*gameObject().GetScene());
}

AudioSourceId AudioSource::SourceId() {
  if (!sourceId_) sourceId_ = System()->NewSource();
  return sourceId_;
}

}  // namespace engine
