#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

namespace engine {

// The track's curve on the level: control points local to this object, read back in world space.
// Distances are measured along the local curve, so the object is expected to carry no scale.
class SplinePath final : public Component {
  ENGINE_COMPONENT(SplinePath)

 public:
  void VisitFields(FieldVisitor& v) override { v("points", points_); }
  void OnCreate() override { Rebuild(); }

  const std::vector<Vec3>& Points() const { return points_; }
  void SetPoints(std::vector<Vec3> points);
  // The local curve; rebuilt from the points on first use after a change.
  const Spline& Curve() const;

  float Length() const { return Curve().Length(); }
  Vec3 PointAt(float distance) const;
  Vec3 TangentAt(float distance) const;
  // PointAt and TangentAt together, the distance looked up once.
  void PointAndTangentAt(float distance, Vec3& point, Vec3& tangent) const;
  // With a hint kept by the caller between lookups (Spline::PointAndTangentAt).
  void PointAndTangentAt(float distance, Vec3& point, Vec3& tangent, size_t& hint) const;
  Vec3 RightAt(float distance) const;
  float NearestDistance(Vec3 worldPoint) const;

 private:
  void Rebuild() const;

  std::vector<Vec3> points_;
  mutable Spline curve_;
  mutable bool built_ = false;
};

}  // namespace engine
