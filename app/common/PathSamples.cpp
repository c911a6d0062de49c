/*
 * Finds how far along a path a point lies: evenly spaced samples give the nearest start, which the
 * track's frame then refines. Take comes first, and the path must outlive the queries, as only its
 * address is kept.
 */
#include "app/common/PathSamples.h"

#include <algorithm>
#include <cmath>

#include "app/common/TrackFrame.h"
#include "engine/spline/SplinePath.h"

namespace {
constexpr int kSteps = 2;
}  // namespace

void PathSamples::Take(const engine::SplinePath& path, float spacing) {
  path_ = &path;
  spacing_ = std::max(spacing, 1e-3f);
  points_.clear();
  const int count = static_cast<int>(std::ceil(path.Length() / spacing_)) + 1;
  points_.reserve(static_cast<size_t>(count));
  // A length of 10 at spacing 3 gives points at 0, 3, 6, 9 and 10, the last held to the path's
  // end.
  for (int i = 0; i < count; ++i) points_.push_back(path.PointAt(std::min(spacing_ * i, path.Length())));
}

float PathSamples::NearestDistance(engine::Vec3 point) const {
  if (!path_ || points_.empty()) return 0;
  size_t nearest = 0;
  float nearestSquared = glm::dot(points_[0] - point, points_[0] - point);
  for (size_t i = 1; i < points_.size(); ++i) {
    const float squared = glm::dot(points_[i] - point, points_[i] - point);
    if (squared < nearestSquared) nearest = i, nearestSquared = squared;
  }
  float distance = std::min(spacing_ * static_cast<float>(nearest), path_->Length());
  for (int i = 0; i < kSteps; ++i)
    distance = std::clamp(TrackFrame::At(*path_, distance).Local(point).x, 0.0f, path_->Length());
  return distance;
}
