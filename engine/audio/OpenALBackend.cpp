/*
 * Carries voices on a pool of OpenAL sources made when the device opens. Play picks a slot,
 * attaches the clip's buffer, uploaded once and cached, and starts it; the owner id in the slot is
 * how later calls find the voice. Whether a voice still sounds is asked of OpenAL itself, and
 * Update frees the slots of those that have ended. Close undoes Open, including one that failed
 * while making the voices.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

OpenALBackend::~OpenALBackend() {
  Close();
}

bool OpenALBackend::Open(const char* deviceName, std::string& error) {
  Close();
  ALCdevice* device = alcOpenDevice(deviceName);
  if (!device) {
    error =
        deviceName ? std::string("cannot open the sound device \"") + deviceName + "\"" : "no sound device";
    return false;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "cannot start sound on the device";
    return false;
  }
  // Stored before the voices are made, because Close does nothing while device_ is null and must
  // be able to undo a failure below.
  device_ = device;
  context_ = context;
  // Drops an earlier error; OpenAL then keeps the first new one until it is read, so one check
  // after the loop covers every voice.
  alGetError();
  for (Voice& voice : voices_) {
    alGenSources(1, &voice.alSource);
    // Voices are not placed in the world: each is heard as it was recorded.
    alSourcei(voice.alSource, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.alSource, AL_POSITION, 0, 0, 0);
  }
  if (alGetError() != AL_NO_ERROR) {
    Close();
    error = "cannot create the sound voices";
    return false;
  }
  return true;
}

void OpenALBackend::Close() {
  if (!device_) return;
  for (Voice& voice : voices_) {
    if (voice.alSource) {
      alSourceStop(voice.alSource);
      alSourcei(voice.alSource, AL_BUFFER, 0);
      alDeleteSources(1, &voice.alSource);
    }
    voice = Voice{};
  }
  // The sources go first, since OpenAL does not delete a buffer still attached to one, and both go
  // while the context is current.
  for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  buffers_.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
  context_ = nullptr;
  device_ = nullptr;
}

void OpenALBackend::Update(double time) {
  now_ = time;
  for (Voice& voice : voices_)
    if (voice.owner && !Sounding(voice)) voice.owner = 0;
}

void OpenALBackend::Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop,
                         VoiceKind kind) {
  if (!device_ || clip.Samples().empty()) return;
  // A new main clip takes over the source's own main voice; a one-shot gets a slot from FreeVoice.
  // Either way the slot is silent by the time its buffer is changed, which OpenAL refuses on a
  // playing or paused source.
  Voice* voice = kind == VoiceKind::Main ? MainVoice(source) : nullptr;
  if (voice) {
    alSourceStop(voice->alSource);
  } else {
    voice = FreeVoice();
  }
  // Null when all 32 voices sound and none is a one-shot: the request is then dropped.
  if (!voice) return;
  voice->owner = source;
  voice->kind = kind;
  voice->started = now_;
  voice->held = false;
  alSourcei(voice->alSource, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
  alSourcef(voice->alSource, AL_GAIN, volume);
  alSourcei(voice->alSource, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(voice->alSource);
}

void OpenALBackend::Stop(AudioSourceId source) {
  if (Voice* voice = MainVoice(source)) EndVoice(*voice);
}

void OpenALBackend::SetVolume(AudioSourceId source, float volume) {
  for (Voice& voice : voices_)
    if (voice.owner == source) alSourcef(voice.alSource, AL_GAIN, volume);
}

void OpenALBackend::Release(AudioSourceId source) {
  for (Voice& voice : voices_)
    if (voice.owner == source) EndVoice(voice);
}

bool OpenALBackend::IsPlaying(AudioSourceId source) const {
  for (const Voice& voice : voices_)
    if (voice.owner == source && voice.kind == VoiceKind::Main && Sounding(voice)) return true;
  return false;
}

void OpenALBackend::SetPaused(bool paused) {
  for (Voice& voice : voices_) {
    if (!voice.owner || voice.held == paused) continue;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.alSource, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) {
      alSourcePause(voice.alSource);
      voice.held = true;
    } else if (!paused) {
      // Playing a source that is not paused would start it from its beginning, so the state is
      // checked again.
      if (state == AL_PAUSED) alSourcePlay(voice.alSource);
      voice.held = false;
    }
  }
}

namespace {
// Object ids are never reused (a freed slot gets a new generation), so a cached upload cannot be mistaken
// for another clip's.
uint64_t CacheKey(const AudioClip& clip) {
  // Index 3 with generation 5 gives 0x0000000300000005.
  return (static_cast<uint64_t>(clip.Id().index) << 32) | clip.Id().generation;
}
}  // namespace

unsigned int OpenALBackend::BufferFor(const AudioClip& clip) {
  auto found = buffers_.find(CacheKey(clip));
  if (found != buffers_.end()) return found->second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  // OpenAL wants the size in bytes, two for each sample: 1000 samples make 2000.
  alBufferData(buffer, format, clip.Samples().data(), static_cast<ALsizei>(clip.Samples().size() * 2),
               clip.SampleRate());
  buffers_.emplace(CacheKey(clip), buffer);
  return buffer;
}

OpenALBackend::Voice* OpenALBackend::MainVoice(AudioSourceId source) {
  for (Voice& voice : voices_)
    if (voice.owner == source && voice.kind == VoiceKind::Main) return &voice;
  return nullptr;
}

OpenALBackend::Voice* OpenALBackend::FreeVoice() {
  Voice* oldestOneShot = nullptr;
  for (Voice& voice : voices_) {
    // Asking OpenAL also finds voices that ended since the last Update.
    if (!voice.owner || !Sounding(voice)) return &voice;
    if (voice.kind == VoiceKind::OneShot && (!oldestOneShot || voice.started < oldestOneShot->started))
      oldestOneShot = &voice;
  }
  if (oldestOneShot) alSourceStop(oldestOneShot->alSource);
  return oldestOneShot;
}

void OpenALBackend::EndVoice(Voice& voice) {
  alSourceStop(voice.alSource);
  voice.owner = 0;
  voice.held = false;
}

bool OpenALBackend::Sounding(const Voice& voice) const {
  ALint state = AL_STOPPED;
  alGetSourcei(voice.alSource, AL_SOURCE_STATE, &state);
  // A paused voice counts, so its slot is not handed out as free and IsPlaying stays true for it.
  return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace engine
