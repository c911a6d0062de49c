#include "engine/physics/Overlap.h"

#include <cmath>

#include "engine/physics/Distance.h"

namespace engine {

bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b) {
  // Nearly parallel edges give a near-zero cross product; the epsilon keeps those axes from rejecting.
  constexpr float kParallel = 1e-6f;
  glm::mat3 r, absR;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[j][i] = glm::dot(a.axes[i], b.axes[j]);
      absR[j][i] = std::abs(r[j][i]) + kParallel;
    }
  }
  const Vec3 gap = b.centre - a.centre;
  const Vec3 t(glm::dot(gap, a.axes[0]), glm::dot(gap, a.axes[1]), glm::dot(gap, a.axes[2]));
  const Vec3& ha = a.half;
  const Vec3& hb = b.half;
  auto R = [&](int i, int j) { return r[j][i]; };
  auto AR = [&](int i, int j) { return absR[j][i]; };

  for (int i = 0; i < 3; ++i) {
    const float rb = hb[0] * AR(i, 0) + hb[1] * AR(i, 1) + hb[2] * AR(i, 2);
    if (std::abs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ha[0] * AR(0, j) + ha[1] * AR(1, j) + ha[2] * AR(2, j);
    const float tj = t[0] * R(0, j) + t[1] * R(1, j) + t[2] * R(2, j);
    if (std::abs(tj) > ra + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ha[i1] * AR(i2, j) + ha[i2] * AR(i1, j);
      const float rb = hb[j1] * AR(i, j2) + hb[j2] * AR(i, j1);
      const float d = t[i2] * R(i1, j) - t[i1] * R(i2, j);
      if (std::abs(d) > ra + rb) return false;
    }
  }
  return true;
}

bool BoxAndRoundOverlap(const PlacedShape& box, const PlacedShape& round) {
  const float r2 = round.radius * round.radius;
  if (round.kind == ShapeKind::Sphere) {
    const Vec3 gap = ClosestInBox(box, round.centre) - round.centre;
    return glm::dot(gap, gap) <= r2;
  }
  return ClosestSegmentToBox(box, round.a, round.b).distanceSquared <= r2;
}

bool RoundsOverlap(const PlacedShape& a, const PlacedShape& b) {
  const float reach = a.radius + b.radius;
  return ClosestSegments(a.a, a.b, b.a, b.b).distanceSquared <= reach * reach;
}

bool Overlaps(const PlacedShape& a, const PlacedShape& b) {
  const bool boxA = a.kind == ShapeKind::Box, boxB = b.kind == ShapeKind::Box;
  if (boxA && boxB) return BoxesOverlap(a, b);
  if (boxA) return BoxAndRoundOverlap(a, b);
  if (boxB) return BoxAndRoundOverlap(b, a);
  return RoundsOverlap(a, b);
}

}  // namespace engine
