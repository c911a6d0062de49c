#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A smooth curve through control points, addressed by distance along it.
//
// The curve is a centripetal Catmull-Rom spline: it passes through every point and, unlike the uniform kind,
// makes no cusps or small loops where points are unevenly spaced. The two ends get mirrored phantom points,
// so the curve leaves the first point towards the second. Each segment is kept as a cubic polynomial.
//
// A table of samples (cumulative length, curve parameter, position) maps a distance to a parameter, so that
// PointAt(d) moves at an even speed as d grows. Distances are clamped to [0, Length()].
// Axes: Y up, X right, Z forward.
class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<Vec3> points);

  // Replaces the control points; repeated neighbouring points are kept once.
  void SetPoints(std::vector<Vec3> points);
  const std::vector<Vec3>& Points() const { return points_; }

  float Length() const;
  Vec3 PointAt(float distance) const;
  // Unit direction of travel; (0, 0, 1) when the curve has no direction (fewer than two points).
  Vec3 TangentAt(float distance) const;
  // Unit horizontal right of the direction of travel: normalize(cross(up, tangent)).
  Vec3 RightAt(float distance) const;
  // Distance along the curve of its point nearest to `point`.
  float NearestDistance(const Vec3& point) const;

 private:
  // p(u) = a + u * (b + u * (c + u * d)), u in [0, 1].
  struct Segment {
    Vec3 a, b, c, d;
  };
  struct Sample {
    float distance;
    float parameter;  // segment index + u
    Vec3 position;
  };

  void BuildSegments();
  void BuildTable();
  float ParameterAt(float distance) const;
  Vec3 Evaluate(float parameter) const;
  Vec3 Derivative(float parameter) const;

  std::vector<Vec3> points_;
  std::vector<Segment> segments_;
  std::vector<Sample> table_;
};

}  // namespace engine
