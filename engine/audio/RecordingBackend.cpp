/*
 * Logs voices instead of playing them and works out from times whether each one sounds. Update
 * sets the current time, Play appends a record, and stopping or pausing writes times into it; no
 * step runs when a clip ends, since SoundingAt derives that on request. Volume settings are kept
 * apart by source, so a record keeps its starting volume.
 */
#include "engine/audio/RecordingBackend.h"

#include <algorithm>

namespace engine {

namespace {
// Room for twice the kept voices, so that forgetting the old ones never reallocates.
constexpr size_t kReservedVoices = 2 * RecordingBackend::kKeptVoices;
constexpr size_t kReservedSources = 64;
}  // namespace

bool PlayedVoice::SoundingAt(double now) const {
  if (now < time) return false;
  if (stoppedAt >= 0 && now >= stoppedAt) return false;
  // A pause still running moves the end along with now: a 2-second clip started at 10 and held at
  // 11 has been held for 4 at 15, so its end stands at 16, and stays there if it is let go at 15.
  const double held = heldFor + (heldAt >= 0 ? now - heldAt : 0);
  return loop || now < time + length + held;
}

RecordingBackend::RecordingBackend() {
  played_.reserve(kReservedVoices);
  volumes_.reserve(kReservedSources);
}

void RecordingBackend::Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop,
                            VoiceKind kind) {
  if (kind == VoiceKind::Main) EndVoices(source, true);
  if (played_.size() >= kReservedVoices) ForgetOldVoices();
  played_.push_back({now_, source, clip.Name(), clip.Length(), volume, loop, kind, -1});
}

void RecordingBackend::Stop(AudioSourceId source) {
  EndVoices(source, true);
}

void RecordingBackend::SetVolume(AudioSourceId source, float volume) {
  for (VolumeSetting& setting : volumes_) {
    if (setting.source == source) {
      setting.volume = volume;
      return;
    }
  }
  volumes_.push_back({source, volume});
}

void RecordingBackend::Release(AudioSourceId source) {
  EndVoices(source, false);
  std::erase_if(volumes_, [source](const VolumeSetting& setting) { return setting.source == source; });
}

bool RecordingBackend::IsPlaying(AudioSourceId source) const {
  for (const PlayedVoice& voice : played_)
    if (voice.source == source && voice.kind == VoiceKind::Main && voice.SoundingAt(now_)) return true;
  return false;
}

void RecordingBackend::SetPaused(bool paused) {
  for (PlayedVoice& voice : played_) {
    // A voice already held is passed over, so a second pause does not move the start of its hold.
    if (paused && voice.heldAt < 0 && voice.SoundingAt(now_)) {
      voice.heldAt = now_;
    } else if (!paused && voice.heldAt >= 0) {
      voice.heldFor += now_ - voice.heldAt;
      voice.heldAt = -1;
    }
  }
}

int RecordingBackend::SoundingCount(AudioSourceId source) const {
  int count = 0;
  for (const PlayedVoice& voice : played_)
    if (voice.source == source && voice.SoundingAt(now_)) ++count;
  return count;
}

float RecordingBackend::Volume(AudioSourceId source) const {
  for (const VolumeSetting& setting : volumes_)
    if (setting.source == source) return setting.volume;
  return 1;
}

void RecordingBackend::EndVoices(AudioSourceId source, bool mainOnly) {
  for (PlayedVoice& voice : played_) {
    if (voice.source != source || (mainOnly && voice.kind != VoiceKind::Main)) continue;
    // A voice that ran out by itself keeps stoppedAt at -1, and one stopped earlier keeps its
    // first time.
    if (voice.SoundingAt(now_)) voice.stoppedAt = now_;
  }
}

// Drops the voices that no longer sound from all but the newest kKeptVoices: once every kKeptVoices plays,
// unless that many sound at once.
void RecordingBackend::ForgetOldVoices() {
  // At 2048 records the first 1024 are searched; if 1000 of them are silent, 1048 remain, still in
  // order of play.
  const auto old = played_.begin() + static_cast<std::ptrdiff_t>(played_.size() - kKeptVoices);
  const auto kept =
      std::remove_if(played_.begin(), old, [this](const PlayedVoice& v) { return !v.SoundingAt(now_); });
  played_.erase(kept, old);
}

}  // namespace engine
