#include "game/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/Waits.h"
#include "game/core/LevelSettings.h"
#include "game/core/MainData.h"

void SoundManager::VisitFields(engine::FieldVisitor& v) {
  v("_damage", _damage);
  v("_collect", _collect);
  v("_fall", _fall);
  v("_scream", _scream);
  v("_jumpScream", _jumpScream);
  v("_jump", _jump);
  v("_win", _win);
  v("_lose", _lose);
  v("_music", _music);
}

void SoundManager::OnCreate() {
  _vfx = GetComponent<engine::AudioSource>();
}

void SoundManager::OnBegin() {
  const MainData* settings = MainData::Default();
  if (!settings) {
    engine::Log::Error("SoundManager: no settings loaded; the volumes stay as they are");
    return;
  }
  if (engine::AudioSource* vfx = _vfx.Get()) vfx->SetVolume(settings->VfxVolume());
  if (engine::AudioSource* music = _music.Get()) music->SetVolume(settings->MusicVolume());
}

void SoundManager::Collect() {
  PlayOnce(_collect);
}

void SoundManager::Damage() {
  // An empty list of hit sounds is silent.
  if (_damage.empty()) return;
  PlayOnce(_damage[engine::Random::Range(0, static_cast<int>(_damage.size()))]);
}

void SoundManager::Jump() {
  PlayOnce(_jump);
}

void SoundManager::JumpScream() {
  PlayOnce(_jumpScream);
}

void SoundManager::Fall(float time) {
  StartRoutine(FallRoutine(time));
}

void SoundManager::Win() {
  PlayOnce(_win);
}

void SoundManager::Lose() {
  PlayOnce(_lose);
}

// The landing belongs to the attempt that fell: a level built before it (a restart) ends the wait unheard.
engine::Routine SoundManager::FallRoutine(float time) {
  PlayOnce(_scream);
  const engine::Ref<LevelSettings> level = LevelSettings::Default();
  const bool inLevel = level.Get() != nullptr;
  co_await engine::WaitSecondsOrUntil(time, [&] { return inLevel && !level; });
  if (!inLevel || level) PlayOnce(_fall);
}

void SoundManager::PlayOnce(const engine::Ref<engine::AudioClip>& clip) {
  engine::AudioSource* vfx = _vfx.Get();
  engine::AudioClip* played = clip.Get();
  if (vfx && played) vfx->PlayOneShot(played);
}
