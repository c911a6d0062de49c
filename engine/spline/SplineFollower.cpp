#include "engine/spline/SplineFollower.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void SplineFollower::VisitFields(FieldVisitor& v) {
  v("path", path_);
  v("followSpeed", followSpeed_);
  v("startDistance", startDistance_);
}

// Placed at creation, so that start callbacks elsewhere already find the follower on its path.
void SplineFollower::OnCreate() {
  SetDistance(startDistance_);
}

void SplineFollower::SetPath(SplinePath* path) {
  path_ = path;
  SetDistance(startDistance_);
}

void SplineFollower::OnFrame() {
  if (!path_) return;
  SetDistance(distance_ + followSpeed_ * Time::DeltaTime());
}

void SplineFollower::SetDistance(float distance) {
  const SplinePath* path = path_.Get();
  distance_ = path ? std::clamp(distance, 0.0f, path->Length()) : distance;
  if (path) Place();
}

void SplineFollower::Place() {
  Vec3 point, tangent;
  path_->PointAndTangentAt(distance_, point, tangent, sampleHint_);
  transform().SetPositionAndRotation(point, LookRotation(tangent));
}

float SplineFollower::Percent() const {
  const SplinePath* path = path_.Get();
  if (!path || !(path->Length() > 0.0f)) return 0.0f;
  // The fraction first: at the end it is exactly 1, where 100 * distance / length can round either way.
  return std::clamp(distance_ / path->Length(), 0.0f, 1.0f) * 100.0f;
}

bool SplineFollower::AtEnd() const {
  const SplinePath* path = path_.Get();
  // The clamp stores exactly Length() at the far end, so >= needs no tolerance.
  return path && distance_ >= path->Length();
}

}  // namespace engine
