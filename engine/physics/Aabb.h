// Axis-aligned bounding box in world space.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Aabb {
  Vec3 min{0};
  Vec3 max{0};

  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  bool Contains(const Aabb& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && o.max.x <= max.x && o.max.y <= max.y &&
           o.max.z <= max.z;
  }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  // Half the surface area: the cost measure of the broadphase tree.
  float HalfArea() const {
    Vec3 d = max - min;
    return d.x * d.y + d.y * d.z + d.z * d.x;
  }
  Aabb Grown(float margin) const { return {min - Vec3(margin), max + Vec3(margin)}; }
  static Aabb Union(const Aabb& a, const Aabb& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
};

}  // namespace engine
