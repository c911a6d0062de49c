// The three collider shapes, as set in the editor (local to the collider's object) and as placed in the
// world.
#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

namespace engine {

enum class ShapeKind : unsigned char { Box, Sphere, Capsule };

// A shape in the local frame of its object. A capsule's height counts both caps; its direction is the local
// axis it lies along (0 X, 1 Y, 2 Z).
struct Shape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 centre{0};
  Vec3 size{1};
  float radius = 0.5f;
  float height = 2;
  int direction = 1;

  static Shape Box(Vec3 centre, Vec3 size);
  static Shape Sphere(Vec3 centre, float radius);
  static Shape Capsule(Vec3 centre, float radius, float height, int direction);
};

// A shape placed by a world matrix. Boxes keep their orientation; spheres and capsules become a segment with
// a radius (a sphere's segment has no length).
struct PlacedShape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 centre{0};
  glm::mat3 axes{1};  // columns: the box's unit axes
  Vec3 half{0.5f};    // box half extents along its axes
  Vec3 a{0};          // segment ends of a sphere or capsule
  Vec3 b{0};
  float radius = 0;

  Aabb Bounds() const;
};

// Scale is applied per axis to a box, by the largest axis to a sphere, and to a capsule's radius by the
// larger of its two cross axes and to its height by its own axis.
PlacedShape Place(const Shape& shape, const Mat4& world);

}  // namespace engine
