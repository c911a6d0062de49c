#include "autoplay/PathSamples.h"

#include <algorithm>
#include <cmath>

#include "autoplay/TrackFrame.h"
#include "engine/spline/SplinePath.h"

namespace {
constexpr int kSteps = 2;
constexpr size_t kCoarse = 16;  // samples between two of the first look
}  // namespace

void PathSamples::Take(const engine::SplinePath& path, float spacing) {
  path_ = &path;
  spacing_ = std::max(spacing, 1e-3f);
  points_.clear();
  const int count = static_cast<int>(std::ceil(path.Length() / spacing_)) + 1;
  points_.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) points_.push_back(path.PointAt(std::min(spacing_ * i, path.Length())));
  longestStep_ = 0;
  for (size_t i = 1; i < points_.size(); ++i)
    longestStep_ = std::max(longestStep_, glm::length(points_[i] - points_[i - 1]));
}

float PathSamples::NearestDistance(engine::Vec3 point) const {
  if (!path_ || points_.empty()) return 0;
  size_t nearest = 0;
  float nearestSquared = glm::dot(points_[0] - point, points_[0] - point);
  // A look at every few samples finds one near the point. k samples on from one at distance d, none is
  // nearer than d - k steps: the full search passes over the samples that surely lie farther than that one
  // (with a margin far beyond the rounding), which can be neither the nearest nor tie with it.
  float near = nearestSquared;
  for (size_t i = kCoarse; i < points_.size(); i += kCoarse)
    near = std::min(near, glm::dot(points_[i] - point, points_[i] - point));
  const float reach = std::sqrt(near) * 1.001f + 1e-3f;
  const float step = longestStep_ * 1.001f + 1e-4f;
  for (size_t i = 1; i < points_.size();) {
    const float squared = glm::dot(points_[i] - point, points_[i] - point);
    if (squared < nearestSquared) nearest = i, nearestSquared = squared;
    const float spare = std::sqrt(squared) * 0.999f - reach;
    i += spare > step ? static_cast<size_t>(spare / step) : 1;
  }
  float distance = std::min(spacing_ * static_cast<float>(nearest), path_->Length());
  for (int i = 0; i < kSteps; ++i)
    distance = std::clamp(TrackFrame::At(*path_, distance).Local(point).x, 0.0f, path_->Length());
  return distance;
}
