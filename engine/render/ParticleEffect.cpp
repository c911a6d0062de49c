/*
 * Simulates an effect's particles on the frame clock. Play resets the run; each OnFrame while
 * playing then ages and moves live particles, emits those due by the elapsed time, and ends the
 * run once time is up and the list is empty. Random values are hashed, not drawn in sequence, so
 * adding a draw on a new channel leaves a particle's other channels independent of call order.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

enum Channel : uint32_t { kDirZ, kDirAngle, kSpeed, kLife, kOffsetX, kOffsetY, kOffsetZ, kChannels };

}  // namespace

void ParticleEffect::VisitFields(FieldVisitor& v) {
  v("burst", burst_);
  v("rate", rate_);
  v("duration", duration_);
  v("lifetime", lifetime_);
  v("speed", speed_);
  v("direction", direction_);
  v("spread", spread_);
  v("radius", radius_);
  v("gravity", gravity_);
  v("startSize", startSize_);
  v("endSize", endSize_);
  v("startColor", startColor_);
  v("endColor", endColor_);
  v("loop", loop_);
  v("destroyWhenDone", destroyWhenDone_);
  v("seed", seed_);
}

void ParticleEffect::SetDirection(Vec3 direction, float spread) {
  direction_ = direction;
  spread_ = spread;
}

void ParticleEffect::SetSizes(float start, float end) {
  startSize_ = start;
  endSize_ = end;
}

void ParticleEffect::SetColors(Color start, Color end) {
  startColor_ = start;
  endColor_ = end;
}

void ParticleEffect::Play() {
  particles_.clear();
  // Emit stretches a lifetime by at most 0.75 + 0.5 = 1.25, hence the factor. The defaults reserve
  // 16 + 0 + 1 = 17.
  const float alive = static_cast<float>(std::max(burst_, 0)) + rate_ * (duration_ + lifetime_ * 1.25f) + 1;
  particles_.reserve(static_cast<std::size_t>(std::clamp(alive, 1.0f, static_cast<float>(kMaxParticles))));
  elapsed_ = 0;
  emittedInCycle_ = 0;
  ++plays_;
  playing_ = true;
  begun_ = false;
}

void ParticleEffect::OnFrame() {
  if (!playing_) return;
  // The first frame emits at elapsed 0 without advancing, so the frame's delta does not cut into
  // the burst.
  if (begun_) {
    Advance(Time::DeltaTime());
  } else {
    begun_ = true;
  }
  EmitDue();
  if (loop_ || elapsed_ < duration_ || !particles_.empty()) return;
  playing_ = false;
  if (destroyWhenDone_) Destroy(&gameObject());
}

void ParticleEffect::Advance(float deltaTime) {
  elapsed_ += deltaTime;
  // On locals: stores into the particles could otherwise be taken to change the list and the gravity.
  const float fall = gravity_ * deltaTime;
  Particle* p = particles_.data();
  Particle* end = p + particles_.size();
  while (p < end) {
    p->age += deltaTime;
    if (p->age >= p->lifetime) {
      *p = *--end;  // the last takes its place
      // The particle moved into this place has not been advanced yet, so p stays put.
      continue;
    }
    p->velocity.y -= fall;
    p->position += p->velocity * deltaTime;
    ++p;
  }
  particles_.resize(static_cast<std::size_t>(end - particles_.data()));
  if (loop_ && duration_ > 0 && elapsed_ >= duration_) {
    // The remainder keeps the overshoot: with duration 0.5, an elapsed 0.52 becomes 0.02.
    elapsed_ = std::fmod(elapsed_, duration_);
    emittedInCycle_ = 0;
  }
}

void ParticleEffect::EmitDue() {
  const float emitting = std::min(elapsed_, duration_);
  // Counted from the cycle's start, so fractions are not lost between frames: burst 16 and rate 10
  // at 0.25 s give 16 + 2 = 18.
  const int due = std::max(burst_, 0) + static_cast<int>(std::floor(std::max(rate_, 0.0f) * emitting));
  while (emittedInCycle_ < due) {
    ++emittedInCycle_;
    // Particles over the cap still count as emitted: they are dropped, not delayed.
    if (particles_.size() < static_cast<std::size_t>(kMaxParticles)) Emit();
  }
}

void ParticleEffect::Emit() {
  const uint32_t index = emitted_++;
  const float z = Random(index, kDirZ) * 2 - 1;
  const float angle = Random(index, kDirAngle) * 6.2831853f;
  // Uniform z and angle spread directions evenly over the sphere; the ring is its radius at height
  // z.
  const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  const Vec3 scatter(ring * std::cos(angle), ring * std::sin(angle), z);
  const Vec3 main =
      glm::length(direction_) > 0 ? glm::normalize(transform().Rotation() * direction_) : scatter;
  Vec3 heading = main * (1 - spread_) + scatter * spread_;
  // Opposite directions can cancel out, as at spread 0.5, and a zero vector cannot be normalized.
  heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : main;

  Particle p;
  const Vec3 offset(Random(index, kOffsetX) * 2 - 1, Random(index, kOffsetY) * 2 - 1,
                    Random(index, kOffsetZ) * 2 - 1);
  p.position = transform().Position() + offset * radius_;
  p.velocity = heading * speed_ * (0.5f + 0.5f * Random(index, kSpeed));
  // The floor keeps ColorOf and SizeOf from dividing by zero.
  p.lifetime = std::max(lifetime_ * (0.75f + 0.5f * Random(index, kLife)), 1e-3f);
  p.index = index;
  particles_.push_back(p);
}

float ParticleEffect::Random(uint32_t index, uint32_t channel) const {
  const uint32_t key =
      Hash(static_cast<uint32_t>(seed_) * 0x9E3779B9U ^ Hash(plays_)) ^ (index * kChannels + channel);
  // The 24 bits left fit a float exactly, so the result stays below 1.
  return static_cast<float>(Hash(key) >> 8) / static_cast<float>(1U << 24);
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
  return Lerp(startColor_, endColor_, Clamp01(particle.age / particle.lifetime));
}

float ParticleEffect::SizeOf(const Particle& particle) const {
  return Lerp(startSize_, endSize_, Clamp01(particle.age / particle.lifetime));
}

}  // namespace engine
