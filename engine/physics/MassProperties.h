// Mass, centre of mass and inertia of a body, taken as a solid box: the bounds of its colliders in its own
// frame.
#pragma once

#include "engine/physics/Aabb.h"

namespace engine {

struct MassProperties {
  float inverseMass = 1;
  Vec3 centre{0};          // in the body's frame
  Vec3 inverseInertia{6};  // diagonal, in the body's frame (a unit cube of mass 1 by default)
  float reach = 0.87f;     // from the centre to the farthest corner

  static MassProperties OfBox(float mass, const Aabb& localBounds);
};

}  // namespace engine
