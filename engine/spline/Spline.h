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
  // PointAt and TangentAt together, the distance looked up once.
  void PointAndTangentAt(float distance, Vec3& point, Vec3& tangent) const;
  // The same for a caller that moves along the curve a little at a time: `hint` keeps where on the sample
  // table its last lookup ended (0 knows nothing), and the next lookup starts from there.
  void PointAndTangentAt(float distance, Vec3& point, Vec3& tangent, size_t& hint) const;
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
  // A ball around the samples of one segment: a point farther from it than from the nearest chord found so
  // far has no nearer chord inside.
  struct Bounds {
    Vec3 centre;
    float radius;
  };

  void BuildSegments();
  void BuildTable();
  void BuildBounds();
  float ParameterAt(float distance, size_t& hint) const;
  // The first sample farther along than `distance`, or the table's end, looked for from `hint` on.
  size_t SampleAfter(float distance, size_t hint) const;
  // The segment a parameter lies on, and how far along it.
  const Segment& SegmentAt(float parameter, float& u) const;
  static Vec3 PointOn(const Segment& s, float u);
  static Vec3 SlopeOn(const Segment& s, float u);
  // The unit direction of a derivative; forward when it has none.
  static Vec3 Direction(Vec3 derivative);
  Vec3 Evaluate(float parameter) const;
  Vec3 Derivative(float parameter) const;
  Vec3 TangentAtParameter(float parameter) const;
  // The nearest projection onto the chords of one segment's ball, or onto chords [from, to), that beats
  // `bestSquared`, in table order.
  void NearestInBlock(const Vec3& point, size_t block, float& best, float& bestSquared) const;
  void NearestOnChords(const Vec3& point, size_t from, size_t to, float& best, float& bestSquared) const;

  std::vector<Vec3> points_;
  std::vector<Segment> segments_;
  std::vector<Sample> table_;
  std::vector<Bounds> bounds_;  // one per segment's run of kSamplesPerSegment chords
};

}  // namespace engine
