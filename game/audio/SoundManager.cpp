/*
 * Plays one-shot clips through the AudioSource on its own object and holds the effects, music and
 * click sources at either a base volume or 0. OnBegin reads the bases, subscribes to preference
 * changes and applies the switches once; each later change runs ApplySwitches again. The bases
 * must be read before that first call, because it overwrites the sources' volumes. The play
 * methods end in PlayOnce, where an absent source or clip means silence.
 */
#include "game/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/Waits.h"
#include "game/core/LevelSettings.h"
#include "game/core/MainData.h"
#include "game/core/Preferences.h"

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
  v("_clickSource", _clickSource);
}

void SoundManager::OnCreate() {
  _vfx = GetComponent<engine::AudioSource>();
  if (engine::AudioSource* vfx = _vfx.Get()) {
    for (const engine::Ref<engine::AudioClip>& clip : _damage) vfx->Prepare(clip.Get());
    for (const auto* clip : {&_collect, &_fall, &_scream, &_jumpScream, &_jump, &_win, &_lose})
      vfx->Prepare(clip->Get());
  }
}

void SoundManager::OnBegin() {
  // Read before ApplySwitches can write 0: with effects off at the start, a later read would make
  // 0 the base and the clicks would stay silent after switching on.
  if (const engine::AudioSource* click = _clickSource.Get()) _clickVolume = click->Volume();
  _subscription = Callback(&SoundManager::ApplySwitches);
  Preferences::OnChanged() += _subscription;
  const MainData* settings = MainData::Default();
  if (!settings) {
    engine::Log::Error("SoundManager: no settings loaded; the volumes stay as they are");
    if (const engine::AudioSource* vfx = _vfx.Get()) _vfxVolume = vfx->Volume();
    if (const engine::AudioSource* music = _music.Get()) _musicVolume = music->Volume();
  } else {
    _vfxVolume = settings->VfxVolume();
    _musicVolume = settings->MusicVolume();
  }
  ApplySwitches();
}

// The subscription is still empty if OnBegin never ran.
void SoundManager::OnDestroy() {
  // The switches outlive every sound manager.
  if (_subscription) Preferences::OnChanged() -= _subscription;
}

// Also 0 while the music switch is off, since this reads the source and not the base.
float SoundManager::MusicVolume() const {
  const engine::AudioSource* music = _music.Get();
  return music ? music->Volume() : 0;
}

float SoundManager::EffectsVolume() const {
  const engine::AudioSource* vfx = _vfx.Get();
  return vfx ? vfx->Volume() : 0;
}

void SoundManager::ApplySwitches() {
  const bool effects = Preferences::IsOn(Preferences::Switch::Effects);
  const bool music = Preferences::IsOn(Preferences::Switch::Music);
  if (engine::AudioSource* vfx = _vfx.Get()) vfx->SetVolume(effects ? _vfxVolume : 0);
  if (engine::AudioSource* source = _music.Get()) source->SetVolume(music ? _musicVolume : 0);
  if (engine::AudioSource* click = _clickSource.Get()) click->SetVolume(effects ? _clickVolume : 0);
}

void SoundManager::Collect() {
  PlayOnce(_collect);
}

void SoundManager::Damage() {
  // An empty list of hit sounds is silent.
  if (_damage.empty()) return;
  // Relies on Range leaving out its upper bound: three clips need an index from 0 to 2.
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
  // Tells a fall outside any level, whose landing is always heard, from one whose level went away.
  // With time 2 and the level gone after 0.5 s, the wait ends there and no landing plays.
  const bool inLevel = level.Get() != nullptr;
  co_await engine::WaitSecondsOrUntil(time, [&] { return inLevel && !level; });
  if (!inLevel || level) PlayOnce(_fall);
}

void SoundManager::PlayOnce(const engine::Ref<engine::AudioClip>& clip) {
  engine::AudioSource* vfx = _vfx.Get();
  engine::AudioClip* played = clip.Get();
  if (vfx && played) vfx->PlayOneShot(played);
}
