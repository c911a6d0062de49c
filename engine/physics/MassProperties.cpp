#include "engine/physics/MassProperties.h"

#include <algorithm>

namespace engine {

MassProperties MassProperties::OfBox(float mass, const Aabb& localBounds) {
  // Keeps a flat or empty collider from giving an infinite spin.
  constexpr float kThinnest = 0.01f;
  constexpr float kLightest = 1e-4f;
  mass = std::max(mass, kLightest);
  const Vec3 s = glm::max(localBounds.Size(), Vec3(kThinnest));
  const Vec3 s2 = s * s;
  const Vec3 inertia = Vec3(s2.y + s2.z, s2.x + s2.z, s2.x + s2.y) * (mass / 12);
  return {1 / mass, localBounds.Centre(), 1.0f / inertia, glm::length(s) * 0.5f};
}

}  // namespace engine
