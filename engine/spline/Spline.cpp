#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 32;

// Centripetal knot spacing: the square root of the chord length.
float KnotStep(const Vec3& from, const Vec3& to) {
  return std::sqrt(glm::distance(from, to));
}

}  // namespace

Spline::Spline(std::vector<Vec3> points) {
  SetPoints(std::move(points));
}

void Spline::SetPoints(std::vector<Vec3> points) {
  points_.clear();
  for (const Vec3& p : points) {
    if (points_.empty() || glm::distance(points_.back(), p) > 1e-6f) points_.push_back(p);
  }
  BuildSegments();
  BuildTable();
  BuildBounds();
}

// Each segment P1..P2 becomes a cubic Hermite piece whose end tangents come from the centripetal knots of
// its four neighbours P0..P3, scaled to the segment's own knot interval.
void Spline::BuildSegments() {
  segments_.clear();
  const size_t n = points_.size();
  if (n < 2) return;
  auto point = [&](long i) {
    if (i < 0) return 2.0f * points_[0] - points_[1];
    if (i >= static_cast<long>(n)) return 2.0f * points_[n - 1] - points_[n - 2];
    return points_[static_cast<size_t>(i)];
  };
  segments_.reserve(n - 1);
  for (long i = 0; i + 1 < static_cast<long>(n); ++i) {
    const Vec3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
    const float d01 = KnotStep(p0, p1), d12 = KnotStep(p1, p2), d23 = KnotStep(p2, p3);
    const Vec3 m1 = ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12) * d12;
    const Vec3 m2 = ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23) * d12;
    segments_.push_back({p1, m1, -3.0f * p1 - 2.0f * m1 + 3.0f * p2 - m2, 2.0f * p1 + m1 - 2.0f * p2 + m2});
  }
}

void Spline::BuildTable() {
  table_.clear();
  if (points_.empty()) return;
  table_.reserve(segments_.size() * kSamplesPerSegment + 1);
  table_.push_back({0.0f, 0.0f, points_.front()});
  const int count = static_cast<int>(segments_.size()) * kSamplesPerSegment;
  for (int i = 1; i <= count; ++i) {
    const float parameter = static_cast<float>(i) / kSamplesPerSegment;
    const Vec3 position = Evaluate(parameter);
    table_.push_back(
        {table_.back().distance + glm::distance(table_.back().position, position), parameter, position});
  }
}

void Spline::BuildBounds() {
  bounds_.clear();
  if (table_.size() < 2) return;
  bounds_.reserve(segments_.size());
  for (size_t first = 0; first + 1 < table_.size(); first += kSamplesPerSegment) {
    const size_t last = std::min(first + kSamplesPerSegment, table_.size() - 1);
    Vec3 low = table_[first].position, high = low;
    for (size_t i = first; i <= last; ++i) {
      low = glm::min(low, table_[i].position);
      high = glm::max(high, table_[i].position);
    }
    const Vec3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (size_t i = first; i <= last; ++i)
      radius = std::max(radius, glm::distance(centre, table_[i].position));
    bounds_.push_back({centre, radius});
  }
}

float Spline::Length() const {
  return table_.empty() ? 0.0f : table_.back().distance;
}

float Spline::ParameterAt(float distance, size_t& hint) const {
  if (table_.size() < 2) return 0.0f;
  distance = std::clamp(distance, 0.0f, Length());
  hint = SampleAfter(distance, hint);
  const auto next = table_.begin() + static_cast<std::ptrdiff_t>(hint);
  if (next == table_.end()) return table_.back().parameter;
  const Sample& after = *next;
  const Sample& before = *(next - 1);
  const float span = after.distance - before.distance;
  const float t = span > 0.0f ? (distance - before.distance) / span : 0.0f;
  return before.parameter + (after.parameter - before.parameter) * t;
}

// From the sample a caller found last, steps of growing length look ahead for one that is past the distance,
// and only the stretch between is searched; a caller that went back, or knows nothing, searches it all. The
// distances never fall along the table, so this finds what a search of the whole table would.
size_t Spline::SampleAfter(float distance, size_t from) const {
  const auto before = [](float d, const Sample& s) { return d < s.distance; };
  const size_t size = table_.size();
  if (from == 0 || from > size || table_[from - 1].distance > distance) {
    return static_cast<size_t>(std::upper_bound(table_.begin(), table_.end(), distance, before) -
                               table_.begin());
  }
  size_t low = from, high = from;
  for (size_t step = 1; high < size && !(distance < table_[high].distance); step *= 2) {
    low = high + 1;
    high += step;
  }
  const auto first = table_.begin() + static_cast<std::ptrdiff_t>(low);
  const auto last = table_.begin() + static_cast<std::ptrdiff_t>(std::min(high, size));
  return static_cast<size_t>(std::upper_bound(first, last, distance, before) - table_.begin());
}

const Spline::Segment& Spline::SegmentAt(float parameter, float& u) const {
  const size_t index = std::min(static_cast<size_t>(std::max(parameter, 0.0f)), segments_.size() - 1);
  u = parameter - static_cast<float>(index);
  return segments_[index];
}

Vec3 Spline::PointOn(const Segment& s, float u) {
  return s.a + u * (s.b + u * (s.c + u * s.d));
}

Vec3 Spline::SlopeOn(const Segment& s, float u) {
  return s.b + u * (2.0f * s.c + u * 3.0f * s.d);
}

Vec3 Spline::Direction(Vec3 derivative) {
  const float length = glm::length(derivative);
  return length > 1e-6f ? derivative / length : axis::kForward;
}

Vec3 Spline::Evaluate(float parameter) const {
  if (segments_.empty()) return points_.empty() ? Vec3(0.0f) : points_.front();
  float u;
  const Segment& s = SegmentAt(parameter, u);
  return PointOn(s, u);
}

Vec3 Spline::Derivative(float parameter) const {
  float u;
  const Segment& s = SegmentAt(parameter, u);
  return SlopeOn(s, u);
}

Vec3 Spline::PointAt(float distance) const {
  size_t hint = 0;
  return Evaluate(ParameterAt(distance, hint));
}

Vec3 Spline::TangentAt(float distance) const {
  if (segments_.empty()) return axis::kForward;
  size_t hint = 0;
  return TangentAtParameter(ParameterAt(distance, hint));
}

Vec3 Spline::TangentAtParameter(float parameter) const {
  return Direction(Derivative(parameter));
}

void Spline::PointAndTangentAt(float distance, Vec3& point, Vec3& tangent) const {
  size_t hint = 0;
  PointAndTangentAt(distance, point, tangent, hint);
}

void Spline::PointAndTangentAt(float distance, Vec3& point, Vec3& tangent, size_t& hint) const {
  const float parameter = ParameterAt(distance, hint);
  if (segments_.empty()) {
    point = Evaluate(parameter);
    tangent = axis::kForward;
    return;
  }
  // Both from one look at the segment.
  float u;
  const Segment& s = SegmentAt(parameter, u);
  point = PointOn(s, u);
  tangent = Direction(SlopeOn(s, u));
}

Vec3 Spline::RightAt(float distance) const {
  const Vec3 right = glm::cross(axis::kUp, TangentAt(distance));
  const float length = glm::length(right);
  return length > 1e-6f ? right / length : axis::kRight;
}

// Projects the point onto every chord of the sample table; the chords are short enough that the best
// projection lies within millimetres of the curve's own nearest point. The answer is the first chord, in
// table order, at the least distance, so chords that are surely farther than that may be passed over: the
// segment whose ball comes nearest is searched first for a distance to beat, and then, in order, every
// segment whose ball comes within it ("surely" leaves a centimetre and more for rounding).
float Spline::NearestDistance(const Vec3& point) const {
  if (table_.size() < 2) return 0.0f;
  const float slack = 0.01f + 1e-5f * glm::length(point);
  size_t closest = 0;
  float closestReach = std::numeric_limits<float>::max();
  for (size_t block = 0; block < bounds_.size(); ++block) {
    const float reach = glm::distance(point, bounds_[block].centre) - bounds_[block].radius;
    if (reach < closestReach) closestReach = reach, closest = block;
  }
  float best = 0.0f;
  float bestSquared = std::numeric_limits<float>::max();
  NearestInBlock(point, closest, best, bestSquared);
  const float within = std::sqrt(bestSquared) + slack;
  best = 0.0f;
  bestSquared = std::numeric_limits<float>::max();
  for (size_t block = 0; block < bounds_.size(); ++block) {
    const float reach = glm::distance(point, bounds_[block].centre) - bounds_[block].radius;
    if (reach <= within) NearestInBlock(point, block, best, bestSquared);
  }
  return best;
}

void Spline::NearestInBlock(const Vec3& point, size_t block, float& best, float& bestSquared) const {
  const size_t first = block * kSamplesPerSegment;
  const size_t last = std::min(first + kSamplesPerSegment, table_.size() - 1);
  NearestOnChords(point, first + 1, last + 1, best, bestSquared);
}

void Spline::NearestOnChords(const Vec3& point, size_t from, size_t to, float& best,
                             float& bestSquared) const {
  for (size_t i = from; i < to; ++i) {
    const Sample& a = table_[i - 1];
    const Sample& b = table_[i];
    const Vec3 chord = b.position - a.position;
    const float chordSquared = glm::dot(chord, chord);
    const float t = chordSquared > 0.0f
                        ? std::clamp(glm::dot(point - a.position, chord) / chordSquared, 0.0f, 1.0f)
                        : 0.0f;
    const Vec3 offset = point - (a.position + chord * t);
    const float squared = glm::dot(offset, offset);
    if (squared < bestSquared) {
      bestSquared = squared;
      best = a.distance + (b.distance - a.distance) * t;
    }
  }
}

}  // namespace engine
