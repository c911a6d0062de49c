// Exact overlap tests between placed shapes. Touching counts as overlapping.
#pragma once

#include "engine/physics/Shape.h"

namespace engine {

bool Overlaps(const PlacedShape& a, const PlacedShape& b);

// Separating axis test of two oriented boxes (the 3 + 3 face normals and the 9 edge cross products).
bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b);
// A box against a sphere or capsule.
bool BoxAndRoundOverlap(const PlacedShape& box, const PlacedShape& round);
// Spheres and capsules against each other.
bool RoundsOverlap(const PlacedShape& a, const PlacedShape& b);

}  // namespace engine
