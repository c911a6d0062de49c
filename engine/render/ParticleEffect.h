// A burst (and optionally a stream) of particles: collect sparkles, hit puffs, the finish confetti.
//
// The simulation runs in the engine, on the frame clock, so that headless runs see the same lifetimes as
// drawn ones; the renderer only reads Particles(), ColorOf and SizeOf. Every random value comes from a
// hash of the effect's seed and the particle's emission number, not from the game's random source, so
// an effect never changes what the game draws next.
//
// Emission starts when the effect is enabled and happens at its first frame, from wherever the object is
// then: `burst` particles at once and `rate` per second for `duration` seconds. Without `loop`, once the
// duration is over and the last particle has died the effect is done, and with `destroyWhenDone` it
// destroys its own scene object.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Particle.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleEffect final : public Component {
  ENGINE_COMPONENT(ParticleEffect)

 public:
  static constexpr int kMaxParticles = 256;

  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override { Play(); }
  void OnFrame() override;

  // Starts again from the beginning, dropping live particles.
  void Play();
  bool Playing() const { return playing_; }
  const std::vector<Particle>& Particles() const { return particles_; }
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

  void SetBurst(int32_t count) { burst_ = count; }
  void SetRate(float perSecond) { rate_ = perSecond; }
  void SetDuration(float seconds) { duration_ = seconds; }
  void SetLifetime(float seconds) { lifetime_ = seconds; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetDirection(Vec3 direction, float spread);
  void SetGravity(float gravity) { gravity_ = gravity; }
  void SetSizes(float start, float end);
  void SetColors(Color start, Color end);
  void SetLoop(bool loop) { loop_ = loop; }
  void SetDestroyWhenDone(bool destroy) { destroyWhenDone_ = destroy; }
  void SetSeed(int32_t seed) { seed_ = seed; }

 private:
  void Advance(float deltaTime);
  void EmitDue();
  void Emit();
  float Random(uint32_t index, uint32_t channel) const;

  int32_t burst_ = 16;
  float rate_ = 0;
  float duration_ = 0.5f;
  float lifetime_ = 0.8f;
  float speed_ = 4;
  Vec3 direction_{0, 1, 0};
  float spread_ = 0.6f;  // 0 along direction .. 1 any way
  float radius_ = 0.1f;
  float gravity_ = 9.8f;
  float startSize_ = 0.25f;
  float endSize_ = 0.05f;
  Color startColor_{1, 1, 1, 1};
  Color endColor_{1, 1, 1, 0};
  bool loop_ = false;
  bool destroyWhenDone_ = true;
  int32_t seed_ = 1;

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  int emittedInCycle_ = 0;
  uint32_t emitted_ = 0;
  uint32_t plays_ = 0;
  bool playing_ = false;
  bool begun_ = false;
};

}  // namespace engine
