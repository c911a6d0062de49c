// Contact points between a moving body's shape and a fixed (static) solid shape, for the debris
// solver. Points closer than `margin` but not yet touching are kept too (negative depth): the solver lets the
// body close such a gap within the step but not pass it, so fast debris does not sink into the track.
#pragma once

#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

struct ContactPoint {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};  // from the fixed shape towards the moving one
  float depth = 0;       // penetration; negative for a gap
};

// Whether shapes inside these bounds can give any point at all: false when the bounds lie farther apart than
// twice the margin (a box corner reaches across its neighbour's widened faces, at most sqrt 3 times the
// margin away from its bounds) plus the rounding of the placement. A resting or falling piece near but clear
// of the track pieces beside it gathers nothing from them, and this is much cheaper than finding that out.
bool MayTouch(const Aabb& moving, const Aabb& fixed, float margin);

// Appends the points of `moving` against `fixed`. A box meets another box at the corners of each inside the
// other; a sphere or capsule meets anything at its nearest points.
void AddContactPoints(const PlacedShape& moving, const PlacedShape& fixed, float margin,
                      std::vector<ContactPoint>& out);

}  // namespace engine
