#include "engine/physics/Overlap.h"

#include <cmath>

#include "engine/core/Float4.h"
#include "engine/physics/Distance.h"

namespace engine {

// The 15 axes in lanes of three: r(i, j) = a_i . b_j kept both as columns (lanes over i, one per j) and as
// rows (lanes over j, one per i). An axis with a gap separates, whichever is tested first.
bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b) {
  // Nearly parallel edges give a near-zero cross product; the epsilon keeps those axes from rejecting.
  constexpr float kParallel = 1e-6f;
  Float4 axis[3];  // a's axes as rows: (a_0.x, a_1.x, a_2.x), ...
  Transpose(ToFloat4(a.axes[0]), ToFloat4(a.axes[1]), ToFloat4(a.axes[2]), axis);
  const Vec3 gap = b.centre - a.centre;
  const Float4 t = axis[0] * gap.x + axis[1] * gap.y + axis[2] * gap.z;
  const Float4 ha = ToFloat4(a.half), hb = ToFloat4(b.half);
  const glm::mat3& B = b.axes;
  Float4 column[3], row[3], absColumn[3], absRow[3];
  for (int k = 0; k < 3; ++k) column[k] = axis[0] * B[k].x + axis[1] * B[k].y + axis[2] * B[k].z;
  for (int k = 0; k < 3; ++k) absColumn[k] = Abs(column[k]) + kParallel;
  // a's faces (lanes over i), then b's (lanes over j).
  const Float4 rb = absColumn[0] * hb[0] + absColumn[1] * hb[1] + absColumn[2] * hb[2];
  if (AnyGreater(Abs(t), ha + rb)) return false;
  // The rows are the columns turned over: each product and sum is the same one, so the bits are too.
  Transpose(column[0], column[1], column[2], row);
  for (int k = 0; k < 3; ++k) absRow[k] = Abs(row[k]) + kParallel;
  const Float4 ra = absRow[0] * ha[0] + absRow[1] * ha[1] + absRow[2] * ha[2];
  const Float4 tj = row[0] * t[0] + row[1] * t[1] + row[2] * t[2];
  if (AnyGreater(Abs(tj), ra + hb)) return false;
  // Edge pairs a_i x b_j, lanes over j.
  const Float4 hb1 = Yzx(hb), hb2 = Zxy(hb);
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    const Float4 edgeA = absRow[i2] * ha[i1] + absRow[i1] * ha[i2];
    const Float4 edgeB = hb1 * Zxy(absRow[i]) + hb2 * Yzx(absRow[i]);
    const Float4 d = row[i1] * t[i2] - row[i2] * t[i1];
    if (AnyGreater(Abs(d), edgeA + edgeB)) return false;
  }
  return true;
}

// The gap is measured on a's axes as BoxesOverlap measures it; the slack (a millimetre, and a little more far
// from the origin and for large boxes) is far more than the rounding of either, and of the epsilon
// BoxesOverlap adds to the reach of b's axes.
bool ApartByFace(const PlacedShape& box, const Aabb& held) {
  constexpr float kNear = 1e-3f;
  constexpr float kFar = 1e-5f;
  if (box.kind != ShapeKind::Box) return false;
  Float4 axis[3];  // the box's axes as rows
  Transpose(ToFloat4(box.axes[0]), ToFloat4(box.axes[1]), ToFloat4(box.axes[2]), axis);
  const Float4 low = ToFloat4(held.min), high = ToFloat4(held.max);
  const Float4 extent = (high - low) * 0.5f, centre = ToFloat4(box.centre), half = ToFloat4(box.half);
  const Float4 gap = (low + high) * 0.5f - centre;
  const Float4 t = axis[0] * gap[0] + axis[1] * gap[1] + axis[2] * gap[2];
  const Float4 reach = Abs(axis[0]) * extent[0] + Abs(axis[1]) * extent[1] + Abs(axis[2]) * extent[2];
  const float slack = kNear + kFar * Sum3(Abs(centre) + extent + half);
  return AnyGreater(Abs(t) - reach, half + slack);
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
