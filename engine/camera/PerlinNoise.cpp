#include "engine/camera/PerlinNoise.h"

#include <cmath>
#include <glm/common.hpp>
#include <numeric>
#include <utility>

namespace engine {
namespace {

float Fade(float t) {
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}

// One of the twelve cube-edge directions, dotted with the offset from the lattice corner.
float Gradient(int hash, float x, float y, float z) {
  const int h = hash & 15;
  const float u = h < 8 ? x : y;
  const float v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
  return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

// A slope in [-1, 1] from the hash, times the offset.
float Gradient(int hash, float x) {
  return (static_cast<float>(hash) / 127.5f - 1.0f) * x;
}

}  // namespace

// The permutation is shuffled with a small generator of our own, so the noise does not depend on the
// standard library's distributions, which differ between toolchains.
PerlinNoise::PerlinNoise(std::uint32_t seed) {
  std::iota(permutation_.begin(), permutation_.end(), std::uint8_t{0});
  std::uint32_t state = seed * 2654435761u + 0x9E3779B9u;
  for (std::size_t i = permutation_.size() - 1; i > 0; --i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    std::swap(permutation_[i], permutation_[state % (i + 1)]);
  }
}

float PerlinNoise::Noise(float x) const {
  const float cell = std::floor(x);
  const int i = static_cast<int>(cell);
  const float f = x - cell;
  // The 1D slopes reach at most 0.5; doubling spreads the values over [-1, 1].
  return 2.0f * Mix(Gradient(Hash(i), f), Gradient(Hash(i + 1), f - 1.0f), Fade(f));
}

float PerlinNoise::Noise(const Vec3& p) const {
  const Vec3 cell = glm::floor(p);
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y), z = static_cast<int>(cell.z);
  const Vec3 f = p - cell;
  const float u = Fade(f.x), v = Fade(f.y), w = Fade(f.z);
  auto corner = [&](int dx, int dy, int dz) {
    const int hash = Hash(Hash(Hash(x + dx) + y + dy) + z + dz);
    return Gradient(hash, f.x - static_cast<float>(dx), f.y - static_cast<float>(dy),
                    f.z - static_cast<float>(dz));
  };
  const float x00 = Mix(corner(0, 0, 0), corner(1, 0, 0), u);
  const float x10 = Mix(corner(0, 1, 0), corner(1, 1, 0), u);
  const float x01 = Mix(corner(0, 0, 1), corner(1, 0, 1), u);
  const float x11 = Mix(corner(0, 1, 1), corner(1, 1, 1), u);
  return Mix(Mix(x00, x10, v), Mix(x01, x11, v), w);
}

}  // namespace engine
