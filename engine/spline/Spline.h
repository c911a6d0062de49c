#pragma once

#include <glm/vec3.hpp>
#include <vector>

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
  explicit Spline(std::vector<glm::vec3> points);

  // Replaces the control points; repeated neighbouring points are kept once.
  void SetPoints(std::vector<glm::vec3> points);
  const std::vector<glm::vec3>& Points() const { return points_; }

  float Length() const;
  glm::vec3 PointAt(float distance) const;
  // Unit direction of travel; (0, 0, 1) when the curve has no direction (fewer than two points).
  glm::vec3 TangentAt(float distance) const;
  // Unit horizontal right of the direction of travel: normalize(cross(up, tangent)).
  glm::vec3 RightAt(float distance) const;
  // Distance along the curve of its point nearest to `point`.
  float NearestDistance(const glm::vec3& point) const;

 private:
  // p(u) = a + u * (b + u * (c + u * d)), u in [0, 1].
  struct Segment {
    glm::vec3 a, b, c, d;
  };
  struct Sample {
    float distance;
    float parameter;  // segment index + u
    glm::vec3 position;
  };

  void BuildSegments();
  void BuildTable();
  float ParameterAt(float distance) const;
  glm::vec3 Evaluate(float parameter) const;
  glm::vec3 Derivative(float parameter) const;

  std::vector<glm::vec3> points_;
  std::vector<Segment> segments_;
  std::vector<Sample> table_;
};

}  // namespace engine
