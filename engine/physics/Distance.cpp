// Segment to box: in the box's frame the squared distance from the point a + t (b - a) to the box is a sum
// over the three axes of the squared excess beyond the faces. Each excess is linear in t between the values
// of t at which the point crosses a face plane, so the distance is a convex piecewise quadratic with at most
// six breaks. Minimising each piece in closed form gives the exact minimum.
#include "engine/physics/Distance.h"

#include <algorithm>
#include <array>

namespace engine {

float ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  const float dd = glm::dot(d, d);
  if (dd <= 0) return 0;
  return std::clamp(glm::dot(p - a, d) / dd, 0.0f, 1.0f);
}

SegmentPair ClosestSegments(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
  constexpr float kTiny = 1e-12f;
  const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kTiny && e <= kTiny) {
    s = t = 0;
  } else if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const Vec3 gap = (p0 + d1 * s) - (q0 + d2 * t);
  return {s, t, glm::dot(gap, gap)};
}

Vec3 ClosestInBox(const PlacedShape& box, Vec3 p) {
  const Vec3 local = glm::transpose(box.axes) * (p - box.centre);
  return box.centre + box.axes * glm::clamp(local, -box.half, box.half);
}

namespace {

// Squared distance from a box-local point to the box.
float ExcessSquared(Vec3 p, Vec3 half) {
  const Vec3 excess = glm::max(glm::abs(p) - half, Vec3(0));
  return glm::dot(excess, excess);
}

}  // namespace

SegmentToBox ClosestSegmentToBox(const PlacedShape& box, Vec3 a, Vec3 b) {
  const glm::mat3 toLocal = glm::transpose(box.axes);
  const Vec3 p = toLocal * (a - box.centre);
  const Vec3 d = toLocal * (b - a);
  const Vec3 h = box.half;

  std::array<float, 8> breaks{};
  int count = 0;
  breaks[count++] = 0;
  breaks[count++] = 1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (float face : {-h[i], h[i]}) {
      const float t = (face - p[i]) / d[i];
      if (t > 0 && t < 1) breaks[count++] = t;
    }
  }
  std::sort(breaks.begin(), breaks.begin() + count);

  SegmentToBox best{0, ExcessSquared(p, h)};
  for (int k = 0; k + 1 < count; ++k) {
    const float t0 = breaks[k], t1 = breaks[k + 1];
    if (t1 <= t0) continue;
    const Vec3 mid = p + d * ((t0 + t1) * 0.5f);
    // The excess on each axis is c + d t on this piece: quadratic A t^2 + B t + C in total.
    float qa = 0, qb = 0;
    for (int i = 0; i < 3; ++i) {
      float c = 0;
      if (mid[i] > h[i]) {
        c = p[i] - h[i];
      } else if (mid[i] < -h[i]) {
        c = p[i] + h[i];
      } else {
        continue;
      }
      qa += d[i] * d[i];
      qb += 2 * c * d[i];
    }
    const float t = qa > 0 ? std::clamp(-qb / (2 * qa), t0, t1) : t0;
    const float dist = ExcessSquared(p + d * t, h);
    if (dist < best.distanceSquared) best = {t, dist};
    const float end = ExcessSquared(p + d * t1, h);
    if (end < best.distanceSquared) best = {t1, end};
  }
  return best;
}

}  // namespace engine
