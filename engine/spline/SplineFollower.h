#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplinePath.h"

namespace engine {

// Moves its own object along a spline path at its follow speed (units per scaled second), facing along the
// path with world up. It is put on the path at its start distance when created, and stops at either end.
class SplineFollower final : public Component {
  ENGINE_COMPONENT(SplineFollower)

 public:
  void VisitFields(FieldVisitor& v) override;
  void OnCreate() override;
  void OnFrame() override;

  SplinePath* Path() const { return path_.Get(); }
  // Puts the follower on `path` at its start distance.
  void SetPath(SplinePath* path);

  float FollowSpeed() const { return followSpeed_; }
  void SetFollowSpeed(float unitsPerSecond) { followSpeed_ = unitsPerSecond; }
  float StartDistance() const { return startDistance_; }
  void SetStartDistance(float distance) { startDistance_ = distance; }

  float Distance() const { return distance_; }
  // Moves the follower to `distance` along the path at once.
  void SetDistance(float distance);
  // How far along the path the follower is, from 0 at the start to 100 at the end.
  float Percent() const;
  bool AtEnd() const;

 private:
  void Place();

  Ref<SplinePath> path_;
  float followSpeed_ = 0.0f;
  float startDistance_ = 0.0f;
  float distance_ = 0.0f;
  size_t sampleHint_ = 0;  // where on its path's sample table the last placing looked
};

}  // namespace engine
