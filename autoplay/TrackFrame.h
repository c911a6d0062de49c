// Coordinates along the track around one point of its spline: s is the distance along the spline, u the
// sideways offset to the right and h the height above the spline. The frame is the spline's tangent plane at
// that point, so it is exact near the point and good for the few units a track object spans.
#pragma once

#include <cstddef>

#include "engine/core/Math.h"

namespace engine {
class SplinePath;
}

struct TrackFrame {
  float distance = 0;
  engine::Vec3 origin{0, 0, 0};
  engine::Vec3 tangent{0, 0, 1};
  engine::Vec3 right{1, 0, 0};
  engine::Vec3 up{0, 1, 0};

  static TrackFrame At(const engine::SplinePath& path, float distance);
  // The same for a caller that moves along the path a little at a time, keeping the path's lookup hint.
  static TrackFrame At(const engine::SplinePath& path, float distance, size_t& hint);
  // (s, u, h) of a world point.
  engine::Vec3 Local(engine::Vec3 world) const {
    engine::Vec3 local = LocalDirection(world - origin);
    local.x += distance;
    return local;
  }
  // (s, u, h) components of a world direction or offset; here, as every plan and bound takes several.
  engine::Vec3 LocalDirection(engine::Vec3 direction) const {
    return {glm::dot(direction, tangent), glm::dot(direction, right), glm::dot(direction, up)};
  }
};
