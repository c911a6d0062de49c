/*
 * Advances a distance along the spline each frame and derives sway, hop and heading from it alone,
 * so equal distances give equal poses.
 */
#include "app/desktop/DemoRunner.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void DemoRunner::OnFrame() {
  engine::SplinePath* path = path_.Get();
  if (!path || path->Length() <= 0) return;
  // The remainder keeps the overshoot: at length 240, 240.1 becomes 0.1.
  distance_ = std::fmod(distance_ + speed_ * engine::Time::DeltaTime(), path->Length());
  const float sway = std::sin(distance_ * 0.15f) * 2;
  const float hop = std::abs(std::sin(distance_ * 0.35f)) * 0.6f;
  transform().SetPosition(path->PointAt(distance_) + path->RightAt(distance_) * sway +
                          engine::Vec3(0, 0.6f + hop, 0));
  transform().SetForward(path->TangentAt(distance_));
}
