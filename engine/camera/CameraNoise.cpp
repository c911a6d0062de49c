#include "engine/camera/CameraNoise.h"

#include <cmath>

#include "engine/camera/PerlinNoise.h"

namespace engine {
namespace {

const PerlinNoise& Noise() {
  static const PerlinNoise noise;
  return noise;
}

// Channels read the same noise far apart, so they wobble independently; the seed moves the whole set.
constexpr float kChannelSpacing = 97.31f;
constexpr float kSeedSpacing = 1013.7f;
constexpr float kWrap = 4096.0f;

}  // namespace

void CameraNoise::SetProfile(Vec3 positionAmplitude, Vec3 rotationAmplitudeDegrees, float frequency) {
  positionAmplitude_ = positionAmplitude;
  rotationAmplitude_ = rotationAmplitudeDegrees;
  frequency_ = frequency;
}

void CameraNoise::Advance(float deltaTime) {
  // The noise repeats every 256 units, so wrapping at a multiple of that is seamless and keeps float time
  // precise. A time already in range is its own remainder.
  const float time = time_ + deltaTime * frequency_ * frequencyGain_;
  time_ = time >= 0.0f && time < kWrap ? time : std::fmod(time, kWrap);
}

Vec3 CameraNoise::Channels(float base) const {
  const PerlinNoise& noise = Noise();
  const float t = time_ + base + static_cast<float>(seed_) * kSeedSpacing;
  return {noise.Noise(t), noise.Noise(t + kChannelSpacing), noise.Noise(t + 2.0f * kChannelSpacing)};
}

Vec3 CameraNoise::PositionOffset() const {
  if (amplitudeGain_ == 0.0f) return Vec3(0.0f);
  return Channels(0.0f) * positionAmplitude_ * amplitudeGain_;
}

Quat CameraNoise::RotationOffset() const {
  if (amplitudeGain_ == 0.0f) return Identity();
  const Vec3 degrees = Channels(3.0f * kChannelSpacing) * rotationAmplitude_ * amplitudeGain_;
  return FromEuler(degrees);
}

void CameraNoise::VisitFields(FieldVisitor& v) {
  v("amplitudeGain", amplitudeGain_);
  v("frequencyGain", frequencyGain_);
  v("positionAmplitude", positionAmplitude_);
  v("rotationAmplitude", rotationAmplitude_);
  v("frequency", frequency_);
  v("seed", seed_);
}

}  // namespace engine
