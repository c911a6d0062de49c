// Plays the game's sound effects, each once over whatever else sounds, on the effects source; sets the
// volumes of the effects and music sources from the settings at start. The player's music and effects
// switches silence them at once (the settings' volumes stay the base), and the effects switch also silences
// the UI's click source, whose own volume is its base.
#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SoundManager : public Singleton<SoundManager> {
  ENGINE_COMPONENT(SoundManager)

 public:
  void Collect();
  // One of the hit sounds, chosen at random each time.
  void Damage();
  void Jump();
  void JumpScream();
  // The scream now and the landing after `time` seconds of game time.
  void Fall(float time);
  void Win();
  void Lose();
  // The volumes the music and effects sources play at now; 0 without the source.
  float MusicVolume() const;
  float EffectsVolume() const;

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;
  void OnDestroy() override;

 private:
  // The volumes from the settings times the player's switches.
  void ApplySwitches();
  engine::Routine FallRoutine(float time);
  void PlayOnce(const engine::Ref<engine::AudioClip>& clip);

  std::vector<engine::Ref<engine::AudioClip>> _damage;
  engine::Ref<engine::AudioClip> _collect;
  engine::Ref<engine::AudioClip> _fall;
  engine::Ref<engine::AudioClip> _scream;
  engine::Ref<engine::AudioClip> _jumpScream;
  engine::Ref<engine::AudioClip> _jump;
  engine::Ref<engine::AudioClip> _win;
  engine::Ref<engine::AudioClip> _lose;
  engine::Ref<engine::AudioSource> _music;
  engine::Ref<engine::AudioSource> _vfx;
  engine::Ref<engine::AudioSource> _clickSource;
  float _vfxVolume = 1;
  float _musicVolume = 1;
  float _clickVolume = 1;
  engine::Action _subscription;
};
