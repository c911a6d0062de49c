#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

// The shake stage of a virtual camera: Perlin noise on the camera's position and rotation.
//
// The profile (amplitudes and base frequency) says what one unit of gain looks like; the two gains scale it
// while the game runs, as a hit's shake rises and falls. An amplitude gain of 0 gives a still camera. Noise
// time advances by frequency x gain each second, so changing the frequency gain never makes the camera jump.
class CameraNoise {
 public:
  float AmplitudeGain() const { return amplitudeGain_; }
  void SetAmplitudeGain(float gain) { amplitudeGain_ = gain; }
  float FrequencyGain() const { return frequencyGain_; }
  void SetFrequencyGain(float gain) { frequencyGain_ = gain; }

  void SetProfile(Vec3 positionAmplitude, Vec3 rotationAmplitudeDegrees, float frequency);

  void Advance(float deltaTime);
  // Offset in the camera's own axes, world units.
  Vec3 PositionOffset() const;
  // Turn applied after the camera's own rotation.
  Quat RotationOffset() const;

  void VisitFields(FieldVisitor& v);

 private:
  Vec3 Channels(float base) const;

  float amplitudeGain_ = 0.0f;
  float frequencyGain_ = 1.0f;
  Vec3 positionAmplitude_{0.1f, 0.1f, 0.05f};
  Vec3 rotationAmplitude_{1.0f, 1.0f, 0.5f};
  float frequency_ = 1.0f;
  int32_t seed_ = 0;
  float time_ = 0.0f;
};

}  // namespace engine
