// A box that surely holds Place(shape, world).Bounds(), straight from the matrix and much cheaper: the box's
// columns scaled by its half size, widened a little for the rounding of the placement and for a matrix that
// is orthogonal only up to rounding. The physics world bounds every moved box with it in every step, so
// it is inline.
#pragma once

#include "engine/core/Float4.h"
#include "engine/physics/Shape.h"

namespace engine {

// A shape's half size and centre as the bounding reads them, worked out once when the shape is set: a
// kinematic solid is bounded in every step. Only a box is bounded this way.
struct BoundableBox {
  Float4 half{0, 0, 0, 0};
  Float4 centre[3] = {};  // each coordinate of the centre in all four lanes
  bool box = false;

  static BoundableBox Of(const Shape& shape) {
    BoundableBox out;
    out.box = shape.kind == ShapeKind::Box;
    out.half = Abs(ToFloat4(shape.size)) * 0.5f;
    for (int k = 0; k < 3; ++k) {
      const float c = shape.centre[k];
      out.centre[k] = Float4{c, c, c, c};
    }
    return out;
  }
};

// In lanes: the first three of `min` and `max`. False for what it cannot bound this way (a sphere or capsule,
// a skewed or degenerate matrix).
//
// Place orthonormalises the columns; on columns orthogonal to within kSkew (as a cosine) its unit axes stray
// from the scaled columns by less than about 3 * kSkew each, and kSlack covers that with room to spare for
// the rounding. The slack is taken on the sum of the extents, which is at least the sum of the half sizes
// times the column lengths. The columns' dot products are worked out three at a time on the matrix's rows,
// each lane in the order of the scalar sum over the column (x, then y, then z), so the tests and the box
// come out as the scalar ones would. Both tests are read with one look at their lanes.
inline bool EnclosingBox(const BoundableBox& shape, const Mat4& world, Float4& min, Float4& max) {
  constexpr float kShortest = 1e-10f;  // squared column length; Place treats shorter ones apart
  constexpr float kSkew = 1e-4f;
  constexpr float kSlack = 1e-3f;
  if (!shape.box) return false;
  const Float4 cx = Column(world, 0), cy = Column(world, 1), cz = Column(world, 2);
  // The rows of the turn-and-scale part; their fourth lanes carry nothing.
  Float4 r[3];
  Transpose(cx, cy, cz, r);
  // (xx, yy, zz) and (xy, yz, xz)
  const Float4 square = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
  const Float4 across = r[0] * Yzx(r[0]) + r[1] * Yzx(r[1]) + r[2] * Yzx(r[2]);
  constexpr float kSkew2 = kSkew * kSkew;
  const Float4 first = Shuffle<0, 1, 0, 3>(square);
  const Float4 second = Shuffle<1, 2, 2, 3>(square);
  // A NaN fails the first test as it is written.
  const Bits4 refused = AsBits(~(square > kShortest) | (across * across > kSkew2 * first * second));
  if (AnyOfThree(refused)) return false;
  const Float4 extent =
      Abs(cx) * Spread<0>(shape.half) + Abs(cy) * Spread<1>(shape.half) + Abs(cz) * Spread<2>(shape.half);
  // One rounding from the reach to each side, so that the bound holds at any distance from the origin.
  const Float4 reach = extent + Sum3(extent) * kSlack;
  // Paired as the matrix times a point pairs its terms.
  const Float4 centre =
      (cx * shape.centre[0] + cy * shape.centre[1]) + (cz * shape.centre[2] + Column(world, 3));
  min = centre - reach;
  max = centre + reach;
  return true;
}

}  // namespace engine
