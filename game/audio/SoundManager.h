// Plays the game's sound effects, each once over whatever else sounds, on the effects source; sets the
// volumes of the effects and music sources from the settings at start.
#pragma once

#include <vector>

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

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;

 private:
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
};
