#include "engine/physics/ContactPoints.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Distance.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-12f;

Vec3 Corner(const PlacedShape& box, int i) {
  const Vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
  return box.centre + box.axes * (sign * box.half);
}

struct FaceHit {
  Vec3 normal;  // outward normal of the box face nearest to the point
  float depth;  // how far inside that face the point lies (negative outside)
};

// The face a point must cross to leave (or, from outside, to enter) the box: the one with the least depth.
FaceHit NearestFace(const PlacedShape& box, Vec3 p) {
  const Vec3 local = glm::transpose(box.axes) * (p - box.centre);
  FaceHit best{box.axes[0], INFINITY};
  for (int i = 0; i < 3; ++i) {
    const float depth = box.half[i] - std::abs(local[i]);
    if (depth < best.depth) best = {local[i] < 0 ? -box.axes[i] : box.axes[i], depth};
  }
  return best;
}

// The corners of `box` within the margin of `other`'s faces; `facing` turns the normal to point at the moving
// shape.
void AddCornersOn(const PlacedShape& box, const PlacedShape& other, float margin, float facing,
                  std::vector<ContactPoint>& out) {
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner = Corner(box, i);
    const FaceHit hit = NearestFace(other, corner);
    if (hit.depth >= -margin) out.push_back({corner, hit.normal * facing, hit.depth});
  }
}

// About a hundred float steps of the largest coordinate: far more than the placement and the corner and face
// arithmetic round by.
constexpr float kRounding = 1e-5f;

float Largest(Vec3 v) {
  return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Whether a corner of `box` can come within `margin` of the faces of `other`: not when the whole box lies
// beyond one of the other's faces by more than the margin, the same side of the face for every corner.
bool CornersMayReach(const PlacedShape& box, const PlacedShape& other, float margin) {
  const Vec3 gap = box.centre - other.centre;
  const float size = Largest(box.centre) + Largest(other.centre) + Largest(box.half) + Largest(other.half);
  const float slack = kRounding * (1 + size);
  for (int i = 0; i < 3; ++i) {
    const Vec3 axis = other.axes[i];
    const float reach = std::abs(glm::dot(axis, box.axes[0])) * box.half.x +
                        std::abs(glm::dot(axis, box.axes[1])) * box.half.y +
                        std::abs(glm::dot(axis, box.axes[2])) * box.half.z;
    if (std::abs(glm::dot(axis, gap)) - reach > other.half[i] + margin + slack) return false;
  }
  return true;
}

void AddBoxCorners(const PlacedShape& moving, const PlacedShape& fixed, float margin,
                   std::vector<ContactPoint>& out) {
  if (CornersMayReach(moving, fixed, margin)) AddCornersOn(moving, fixed, margin, 1, out);
  if (CornersMayReach(fixed, moving, margin)) AddCornersOn(fixed, moving, margin, -1, out);
}

// A ball of `radius` at p on the moving shape against a fixed box.
void AddBallOnBox(Vec3 p, float radius, const PlacedShape& box, float margin,
                  std::vector<ContactPoint>& out) {
  const Vec3 q = ClosestInBox(box, p);
  const Vec3 gap = p - q;
  const float d2 = glm::dot(gap, gap);
  if (d2 > kTiny) {
    const float d = std::sqrt(d2);
    if (radius - d >= -margin) out.push_back({q, gap / d, radius - d});
    return;
  }
  const FaceHit hit = NearestFace(box, p);
  out.push_back({p - hit.normal * radius, hit.normal, hit.depth + radius});
}

// Balls of `ra` at pa (moving) and `rb` at pb (fixed).
void AddBallOnBall(Vec3 pa, float ra, Vec3 pb, float rb, float margin, std::vector<ContactPoint>& out) {
  const Vec3 gap = pa - pb;
  const float d2 = glm::dot(gap, gap);
  const float d = std::sqrt(d2);
  const Vec3 normal = d2 > kTiny ? gap / d : axis::kUp;
  const float depth = ra + rb - d;
  if (depth >= -margin) out.push_back({pb + normal * rb, normal, depth});
}

void AddRoundOnBox(const PlacedShape& round, const PlacedShape& box, float margin,
                   std::vector<ContactPoint>& out) {
  AddBallOnBox(round.a, round.radius, box, margin, out);
  if (round.kind == ShapeKind::Sphere) return;
  AddBallOnBox(round.b, round.radius, box, margin, out);
  // A capsule across a box edge touches it between its ends.
  const float t = ClosestSegmentToBox(box, round.a, round.b).t;
  constexpr float kEnd = 0.05f;
  if (t > kEnd && t < 1 - kEnd)
    AddBallOnBox(round.a + (round.b - round.a) * t, round.radius, box, margin, out);
}

void AddBoxOnRound(const PlacedShape& box, const PlacedShape& round, float margin,
                   std::vector<ContactPoint>& out) {
  const Vec3 p = round.a + (round.b - round.a) * ClosestSegmentToBox(box, round.a, round.b).t;
  const Vec3 q = ClosestInBox(box, p);
  const Vec3 gap = q - p;
  const float d2 = glm::dot(gap, gap);
  if (d2 > kTiny) {
    const float d = std::sqrt(d2);
    if (round.radius - d >= -margin) out.push_back({q, gap / d, round.radius - d});
    return;
  }
  const FaceHit hit = NearestFace(box, p);
  out.push_back({p, -hit.normal, hit.depth + round.radius});
}

}  // namespace

bool MayTouch(const Aabb& moving, const Aabb& fixed, float margin) {
  const float far =
      std::max({Largest(moving.min), Largest(moving.max), Largest(fixed.min), Largest(fixed.max)});
  const float reach = 2 * margin + kRounding * (1 + far);
  return moving.Grown(reach).Overlaps(fixed);
}

void AddContactPoints(const PlacedShape& moving, const PlacedShape& fixed, float margin,
                      std::vector<ContactPoint>& out) {
  const bool boxMoving = moving.kind == ShapeKind::Box, boxFixed = fixed.kind == ShapeKind::Box;
  if (boxMoving && boxFixed) return AddBoxCorners(moving, fixed, margin, out);
  if (boxFixed) return AddRoundOnBox(moving, fixed, margin, out);
  if (boxMoving) return AddBoxOnRound(moving, fixed, margin, out);
  const SegmentPair near = ClosestSegments(moving.a, moving.b, fixed.a, fixed.b);
  AddBallOnBall(moving.a + (moving.b - moving.a) * near.s, moving.radius,
                fixed.a + (fixed.b - fixed.a) * near.t, fixed.radius, margin, out);
}

}  // namespace engine
