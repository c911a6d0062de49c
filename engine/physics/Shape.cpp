#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Float4.h"

namespace engine {

Shape Shape::Box(Vec3 centre, Vec3 size) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.centre = centre;
  s.size = size;
  return s;
}

Shape Shape::Sphere(Vec3 centre, float radius) {
  Shape s;
  s.kind = ShapeKind::Sphere;
  s.centre = centre;
  s.radius = radius;
  return s;
}

Shape Shape::Capsule(Vec3 centre, float radius, float height, int direction) {
  Shape s;
  s.kind = ShapeKind::Capsule;
  s.centre = centre;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

namespace {

Vec3 ToVec3(Float4 v) {
  return {v[0], v[1], v[2]};
}

// glm's dot and cross, lane by lane in the same order.
float Dot(Float4 a, Float4 b) {
  return Sum3(a * b);
}

Float4 Cross(Float4 x, Float4 y) {
  return Yzx(x) * Zxy(y) - Yzx(y) * Zxy(x);
}

// The squared lengths of the three columns, each summed as glm::dot sums: worked out on the rows of the
// turn-and-scale part, whose fourth lanes carry nothing.
Float4 SquaredLengths(Float4 cx, Float4 cy, Float4 cz) {
  Float4 r[3];
  Transpose(cx, cy, cz, r);
  return r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
}

// Paired as the matrix times a point pairs its terms.
Float4 Transformed(const Mat4& world, Float4 cx, Float4 cy, Float4 cz, Vec3 point) {
  return (cx * point.x + cy * point.y) + (cz * point.z + Column(world, 3));
}

// Unit axes of a matrix that may carry shear: Gram-Schmidt keeps the box a box. A degenerate axis falls back
// to the cross product of the others. `length` is the length of x, as glm::normalize would work it out.
void Orthonormal(Float4 x, float squared, float length, Float4 y, Float4 (&out)[3]) {
  constexpr float kTiny = 1e-12f;
  x = squared > kTiny ? x * (1.0f / length) : ToFloat4(axis::kRight);
  y -= x * Dot(x, y);
  if (Dot(y, y) <= kTiny) y = ToFloat4(std::abs(x[1]) < 0.9f ? axis::kUp : axis::kForward);
  y -= x * Dot(x, y);
  y *= 1.0f / std::sqrt(Dot(y, y));
  out[0] = x;
  out[1] = y;
  out[2] = Cross(x, y);
}

}  // namespace

PlacedShape Place(const Shape& shape, const Mat4& world) {
  PlacedShape p;
  p.kind = shape.kind;
  const Float4 cx = Column(world, 0), cy = Column(world, 1), cz = Column(world, 2);
  const Float4 square = SquaredLengths(cx, cy, cz);
  const Vec3 scale(std::sqrt(square[0]), std::sqrt(square[1]), std::sqrt(square[2]));
  p.centre = ToVec3(Transformed(world, cx, cy, cz, shape.centre));
  Float4 axes[3];
  Orthonormal(cx, square[0], scale.x, cy, axes);
  // A mirrored matrix keeps its third axis as written.
  if (Dot(axes[2], cz) < 0) axes[2] = -axes[2];
  p.axes = glm::mat3(ToVec3(axes[0]), ToVec3(axes[1]), ToVec3(axes[2]));
  switch (shape.kind) {
    case ShapeKind::Box:
      p.half = glm::abs(shape.size) * scale * 0.5f;
      break;
    case ShapeKind::Sphere:
      p.radius = std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z});
      p.a = p.b = p.centre;
      break;
    case ShapeKind::Capsule: {
      const int d = std::clamp(shape.direction, 0, 2);
      const float cross = std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
      p.radius = std::abs(shape.radius) * cross;
      const float reach = std::max(std::abs(shape.height) * scale[d] * 0.5f - p.radius, 0.0f);
      p.a = p.centre - p.axes[d] * reach;
      p.b = p.centre + p.axes[d] * reach;
      break;
    }
  }
  return p;
}

// The box's extent is its axes' absolute values times its half sizes, summed as glm's matrix times vector.
Aabb PlacedShape::Bounds() const {
  if (kind == ShapeKind::Box) {
    const Float4 extent =
        (Abs(ToFloat4(axes[0])) * half.x + Abs(ToFloat4(axes[1])) * half.y) + Abs(ToFloat4(axes[2])) * half.z;
    const Float4 middle = ToFloat4(centre);
    return {ToVec3(middle - extent), ToVec3(middle + extent)};
  }
  return {glm::min(a, b) - Vec3(radius), glm::max(a, b) + Vec3(radius)};
}

}  // namespace engine
