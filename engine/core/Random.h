// Uniform random numbers from one seedable source (PCG32), the same on every platform for the same seed.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // An integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  // A float in [min, max].
  static float Range(float min, float max);
  // A float in [0, 1].
  static float Value();
  static uint32_t Next();
};

}  // namespace engine
