// How far apart two placed shapes stand, in double precision: the gap when apart, minus the depth when they
// overlap (for two boxes, the largest separation along the 15 separating axes, which has the same sign and is
// near zero exactly when the boxes graze). The contact benchmark uses it to keep grazing pairs out of its
// recorded stream: within a hair of touching, two float implementations may honestly disagree.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/physics/Shape.h"

namespace bench {

struct Solid {
  engine::ShapeKind kind;
  glm::dvec3 centre;
  glm::dmat3 axes;  // box axes (columns)
  glm::dvec3 half;  // box half extents
  glm::dvec3 a, b;  // segment of a sphere or capsule
  double radius;
  glm::dvec3 low, high;  // bounding box
};

inline Solid ToSolid(const engine::PlacedShape& p) {
  const engine::Aabb box = p.Bounds();
  return {p.kind, p.centre, glm::dmat3(p.axes), p.half, p.a, p.b, p.radius, box.min, box.max};
}

inline double BoxesClearance(const Solid& a, const Solid& b) {
  const glm::dvec3 gap = b.centre - a.centre;
  double best = -1e30;
  auto separation = [&](const glm::dvec3& axis) {
    double reach = 0;
    for (int i = 0; i < 3; ++i) {
      reach +=
          a.half[i] * std::abs(glm::dot(a.axes[i], axis)) + b.half[i] * std::abs(glm::dot(b.axes[i], axis));
    }
    best = std::max(best, std::abs(glm::dot(gap, axis)) - reach);
  };
  for (int i = 0; i < 3; ++i) {
    separation(a.axes[i]);
    separation(b.axes[i]);
    for (int j = 0; j < 3; ++j) {
      const glm::dvec3 c = glm::cross(a.axes[i], b.axes[j]);
      if (glm::length(c) > 1e-9) separation(glm::normalize(c));
    }
  }
  return best;
}

inline double PointToBox(const Solid& box, glm::dvec3 p) {
  const glm::dvec3 local = glm::transpose(box.axes) * (p - box.centre);
  return glm::length(local - glm::clamp(local, -box.half, box.half));
}

// The distance between segments p0p1 and q0q1 (the closest points of the two lines, clamped in turn).
inline double SegmentsDistance(glm::dvec3 p0, glm::dvec3 p1, glm::dvec3 q0, glm::dvec3 q1) {
  const glm::dvec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const double a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  double s = 0, t = 0;
  if (a <= 1e-18 && e <= 1e-18) return glm::length(r);
  if (a <= 1e-18) {
    t = std::clamp(f / e, 0.0, 1.0);
  } else {
    const double c = glm::dot(d1, r);
    if (e <= 1e-18) {
      s = std::clamp(-c / a, 0.0, 1.0);
    } else {
      const double b = glm::dot(d1, d2), denominator = a * e - b * b;
      s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0, s = std::clamp(-c / a, 0.0, 1.0);
      } else if (t > 1) {
        t = 1, s = std::clamp((b - c) / a, 0.0, 1.0);
      }
    }
  }
  return glm::length(p0 + d1 * s - (q0 + d2 * t));
}

// The least of a convex function of t in [0, 1], by golden-section search.
template <class F>
double ConvexMinimum(F&& f) {
  constexpr double kGolden = 0.6180339887498949;
  double lo = 0, hi = 1;
  double m1 = hi - kGolden, m2 = lo + kGolden;
  double f1 = f(m1), f2 = f(m2);
  for (int i = 0; i < 40; ++i) {
    if (f1 < f2) {  // convex: the least lies left of m2
      hi = m2, m2 = m1, f2 = f1;
      m1 = hi - kGolden * (hi - lo), f1 = f(m1);
    } else {
      lo = m1, m1 = m2, f1 = f2;
      m2 = lo + kGolden * (hi - lo), f2 = f(m2);
    }
  }
  return std::min({f1, f2, f(0.0), f(1.0)});
}

// Whether the two bounding boxes come within `band` of each other: if not, the shapes are further apart.
inline bool Near(const Solid& a, const Solid& b, double band) {
  return glm::all(glm::lessThanEqual(a.low, b.high + band)) &&
         glm::all(glm::lessThanEqual(b.low, a.high + band));
}

inline double Clearance(const Solid& a, const Solid& b) {
  using engine::ShapeKind;
  if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return BoxesClearance(a, b);
  if (b.kind == ShapeKind::Box) return Clearance(b, a);
  if (a.kind == ShapeKind::Box) {
    if (b.kind == ShapeKind::Sphere) return PointToBox(a, b.centre) - b.radius;
    return ConvexMinimum([&](double t) { return PointToBox(a, b.a + (b.b - b.a) * t); }) - b.radius;
  }
  return SegmentsDistance(a.a, a.b, b.a, b.b) - a.radius - b.radius;
}

}  // namespace bench
