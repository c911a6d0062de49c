#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Smooth gradient noise in one and three dimensions, the same values for the same seed in every build.
// Values lie in about [-1, 1] and are 0 at whole-number coordinates; one unit of input is one wobble.
class PerlinNoise {
 public:
  explicit PerlinNoise(std::uint32_t seed = 0);

  float Noise(float x) const;
  float Noise(const Vec3& p) const;

 private:
  int Hash(int i) const { return permutation_[static_cast<std::size_t>(i & 255)]; }

  std::array<std::uint8_t, 256> permutation_{};
};

}  // namespace engine
