#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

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

// Unit axes of a matrix that may carry shear: Gram-Schmidt keeps the box a box. A degenerate axis falls back
// to the cross product of the others.
glm::mat3 Orthonormal(Vec3 x, Vec3 y) {
  constexpr float kTiny = 1e-12f;
  x = glm::dot(x, x) > kTiny ? glm::normalize(x) : axis::kRight;
  y -= x * glm::dot(x, y);
  if (glm::dot(y, y) <= kTiny) y = std::abs(x.y) < 0.9f ? axis::kUp : axis::kForward;
  y = glm::normalize(y - x * glm::dot(x, y));
  return glm::mat3(x, y, glm::cross(x, y));
}

}  // namespace

PlacedShape Place(const Shape& shape, const Mat4& world) {
  PlacedShape p;
  p.kind = shape.kind;
  const Vec3 cx(world[0]), cy(world[1]), cz(world[2]);
  const Vec3 scale(glm::length(cx), glm::length(cy), glm::length(cz));
  p.centre = Vec3(world * Vec4(shape.centre, 1));
  p.axes = Orthonormal(cx, cy);
  // A mirrored matrix keeps its third axis as written.
  if (glm::dot(p.axes[2], cz) < 0) p.axes[2] = -p.axes[2];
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

Aabb PlacedShape::Bounds() const {
  if (kind == ShapeKind::Box) {
    const glm::mat3 abs(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    const Vec3 extent = abs * half;
    return {centre - extent, centre + extent};
  }
  return {glm::min(a, b) - Vec3(radius), glm::max(a, b) + Vec3(radius)};
}

}  // namespace engine
