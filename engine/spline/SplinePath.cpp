#include "engine/spline/SplinePath.h"

#include "engine/scene/Transform.h"

namespace engine {

void SplinePath::SetPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  Rebuild();
}

// Loading and cloning write the points through the field list before the creation callback, which builds the
// curve; a template that was never created builds it on first read.
const Spline& SplinePath::Curve() const {
  if (!built_) Rebuild();
  return curve_;
}

void SplinePath::Rebuild() const {
  curve_.SetPoints(points_);
  built_ = true;
}

Vec3 SplinePath::PointAt(float distance) const {
  return transform().TransformPoint(Curve().PointAt(distance));
}

Vec3 SplinePath::TangentAt(float distance) const {
  return transform().TransformDirection(Curve().TangentAt(distance));
}

void SplinePath::PointAndTangentAt(float distance, Vec3& point, Vec3& tangent) const {
  size_t hint = 0;
  PointAndTangentAt(distance, point, tangent, hint);
}

void SplinePath::PointAndTangentAt(float distance, Vec3& point, Vec3& tangent, size_t& hint) const {
  Vec3 localPoint, localTangent;
  Curve().PointAndTangentAt(distance, localPoint, localTangent, hint);
  const Transform& placed = transform();
  point = placed.TransformPoint(localPoint);
  tangent = placed.TransformDirection(localTangent);
}

Vec3 SplinePath::RightAt(float distance) const {
  const Vec3 right = glm::cross(axis::kUp, TangentAt(distance));
  const float length = glm::length(right);
  return length > 1e-6f ? right / length : transform().Right();
}

float SplinePath::NearestDistance(Vec3 worldPoint) const {
  return Curve().NearestDistance(transform().InverseTransformPoint(worldPoint));
}

}  // namespace engine
