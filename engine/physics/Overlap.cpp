#include "engine/physics/Overlap.h"

#include <cmath>

#include "engine/core/Lanes.h"
#include "engine/physics/Distance.h"

namespace engine {

// The 15 axes in lanes of three: r(i, j) = a_i . b_j kept both as columns (lanes over i, one per j) and as
// rows (lanes over j, one per i). An axis with a gap separates, whichever is tested first.
bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b) {
  // Nearly parallel edges give a near-zero cross product; the epsilon keeps those axes from rejecting.
  constexpr float kParallel = 1e-6f;
  const glm::mat3& A = a.axes;
  const glm::mat3& B = b.axes;
  const Lanes ax{A[0].x, A[1].x, A[2].x, 0}, ay{A[0].y, A[1].y, A[2].y, 0}, az{A[0].z, A[1].z, A[2].z, 0};
  Lanes column[3], row[3], absColumn[3], absRow[3];
  for (int k = 0; k < 3; ++k) column[k] = ax * B[k].x + ay * B[k].y + az * B[k].z;
  // The rows are the columns turned over: each product and sum is the same one, so the bits are too.
  for (int k = 0; k < 3; ++k) row[k] = Lanes{column[0][k], column[1][k], column[2][k], 0};
  for (int k = 0; k < 3; ++k) {
    absColumn[k] = AbsLanes(column[k]) + kParallel;
    absRow[k] = AbsLanes(row[k]) + kParallel;
  }
  const Vec3 gap = b.centre - a.centre;
  const Lanes t = ax * gap.x + ay * gap.y + az * gap.z;
  const Lanes ha = ToLanes(a.half), hb = ToLanes(b.half);

  // a's faces (lanes over i), then b's (lanes over j).
  const Lanes rb = absColumn[0] * hb[0] + absColumn[1] * hb[1] + absColumn[2] * hb[2];
  if (AnyGreater(AbsLanes(t), ha + rb)) return false;
  const Lanes ra = absRow[0] * ha[0] + absRow[1] * ha[1] + absRow[2] * ha[2];
  const Lanes tj = row[0] * t[0] + row[1] * t[1] + row[2] * t[2];
  if (AnyGreater(AbsLanes(tj), ra + hb)) return false;
  // Edge pairs a_i x b_j, lanes over j.
  const Lanes hb1 = Turn1(hb), hb2 = Turn2(hb);
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    const Lanes edgeA = absRow[i2] * ha[i1] + absRow[i1] * ha[i2];
    const Lanes edgeB = hb1 * Turn2(absRow[i]) + hb2 * Turn1(absRow[i]);
    const Lanes d = row[i1] * t[i2] - row[i2] * t[i1];
    if (AnyGreater(AbsLanes(d), edgeA + edgeB)) return false;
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
