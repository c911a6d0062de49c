#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// One particle of an effect, in world space.
struct Particle {
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  uint32_t index = 0;  // the emission number, which seeds its random values
};

}  // namespace engine
