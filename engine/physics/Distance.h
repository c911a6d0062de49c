// Closest-point queries between points, segments and oriented boxes. All exact (no iteration).
#pragma once

#include "engine/physics/Shape.h"

namespace engine {

// Parameter in [0, 1] of the point of segment ab nearest to p.
float ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b);

struct SegmentPair {
  float s = 0;  // on the first segment
  float t = 0;  // on the second
  float distanceSquared = 0;
};
SegmentPair ClosestSegments(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1);

// The point of a placed box nearest to p (p itself when inside).
Vec3 ClosestInBox(const PlacedShape& box, Vec3 p);

struct SegmentToBox {
  float t = 0;  // parameter of the segment point nearest to the box
  float distanceSquared = 0;
};
SegmentToBox ClosestSegmentToBox(const PlacedShape& box, Vec3 a, Vec3 b);

}  // namespace engine
