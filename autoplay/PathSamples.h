// Points of a spline path at even steps along it, for placing many points on the path at once: the nearest
// sample, then two projection steps along the local tangent. A whole-path search per point costs a walk over
// the path's fine table; this costs a walk over a much coarser one, which skips the samples that are too
// few steps from a far one to come near.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SplinePath;
}

class PathSamples {
 public:
  // Samples `path` every `spacing` units; allocates.
  void Take(const engine::SplinePath& path, float spacing);
  // The distance along the path of the point nearest to `point`.
  float NearestDistance(engine::Vec3 point) const;

 private:
  const engine::SplinePath* path_ = nullptr;
  std::vector<engine::Vec3> points_;
  float spacing_ = 1;
  float longestStep_ = 0;  // the farthest apart two neighbouring samples lie
};
