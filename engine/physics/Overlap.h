// Exact overlap tests between placed shapes. Touching counts as overlapping.
#pragma once

#include "engine/physics/Shape.h"

namespace engine {

bool Overlaps(const PlacedShape& a, const PlacedShape& b);

// Whether the axis-aligned box `held` lies beyond one of the placed box's faces by more than rounding could
// blur: then no shape inside `held` overlaps the box, and Overlaps would say so. False for a sphere or
// capsule.
bool ApartByFace(const PlacedShape& box, const Aabb& held);

// Separating axis test of two oriented boxes (the 3 + 3 face normals and the 9 edge cross products).
bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b);
// A box against a sphere or capsule.
bool BoxAndRoundOverlap(const PlacedShape& box, const PlacedShape& round);
// Spheres and capsules against each other.
bool RoundsOverlap(const PlacedShape& a, const PlacedShape& b);

}  // namespace engine
