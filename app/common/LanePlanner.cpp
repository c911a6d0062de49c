#include "app/common/LanePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

void LanePlanner::Reset(int samples, float halfWidth, int maxStep) {
  samples_ = std::clamp(samples, 1, kMaxSamples);
  halfWidth_ = halfWidth;
  maxStep_ = std::clamp(maxStep, 1, kLanes - 1);
  for (int lane = 0; lane < kLanes; ++lane)
    offsets_[lane] = -halfWidth_ + 2 * halfWidth_ * static_cast<float>(lane) / static_cast<float>(kLanes - 1);
  std::fill(cost_.begin(), cost_.begin() + samples_ * kLanes, 0.0f);
}

int LanePlanner::NearestLane(float offset) const {
  const float t = halfWidth_ > 0 ? (offset + halfWidth_) / (2 * halfWidth_) : 0.5f;
  return std::clamp(static_cast<int>(std::lround(t * (kLanes - 1))), 0, kLanes - 1);
}

int LanePlanner::FirstLaneFrom(float offset) const {
  return static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end(), offset) - offsets_.begin());
}

int LanePlanner::LastLaneTo(float offset) const {
  return static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), offset) - offsets_.begin()) - 1;
}

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();

}  // namespace

float LanePlanner::MoveCost(int sample) const {
  // Later moves cost more, so that a needed move is made early rather than at the last moment.
  return kMoveCost * (1 + static_cast<float>(sample) / static_cast<float>(samples_));
}

// The forward pass keeps only the best cost into every cell: a sum is monotonic in its terms, so the cheaper
// of two lanes a step apart stays the cheaper once the step's move is added, and one addition serves both.
// The border of unreachable lanes around the row before spares the range checks; the row is a little wider
// than the lanes so that it splits evenly into vector registers.
void LanePlanner::StepInto(int sample) {
  const float moveCost = MoveCost(sample);
  const float* before = &before_[kBorder];
  std::array<float, kRow> best;
  for (int lane = 0; lane < kRow; ++lane) best[lane] = before[lane];
  for (int step = 1; step <= maxStep_; ++step) {
    const float move = moveCost * static_cast<float>(step);
    for (int lane = 0; lane < kRow; ++lane)
      best[lane] = std::min(best[lane], std::min(before[lane - step], before[lane + step]) + move);
  }
  for (int lane = 0; lane < kLanes; ++lane) {
    best_[Index(sample, lane)] = best[lane] + cost_[Index(sample, lane)];
    before_[kBorder + lane] = best_[Index(sample, lane)];
  }
}

// The lane of the sample before that the path into (sample, lane) came from. It looks at the lanes nearest
// first, left before right, and only a cheaper way replaces the best so far: ties keep the lane, then prefer
// the nearer one (a straight line unless something is gained).
int LanePlanner::From(int sample, int lane) const {
  const float moveCost = MoveCost(sample);
  const float* before = &best_[Index(sample - 1, 0)];
  float best = before[lane];
  int from = lane;
  for (int step = 1; step <= maxStep_; ++step) {
    const float move = moveCost * static_cast<float>(step);
    for (const int source : {lane - step, lane + step}) {
      if (source < 0 || source >= kLanes) continue;
      const float total = before[source] + move;
      if (total < best) best = total, from = source;
    }
  }
  return from;
}

float LanePlanner::Plan(float currentOffset, int lead) {
  const int start = NearestLane(currentOffset);
  for (int lane = 0; lane < kLanes; ++lane)
    best_[Index(0, lane)] = lane == start ? cost_[Index(0, lane)] : kNone;
  std::fill(before_.begin(), before_.end(), kNone);
  std::copy(best_.begin(), best_.begin() + kLanes, before_.begin() + kBorder);
  for (int sample = 1; sample < samples_; ++sample) StepInto(sample);
  int lane = 0;
  const int last = samples_ - 1;
  for (int candidate = 1; candidate < kLanes; ++candidate) {
    const float a = best_[Index(last, candidate)], b = best_[Index(last, lane)];
    if (a < b || (a == b && std::abs(candidate - start) < std::abs(lane - start))) lane = candidate;
  }
  pathCost_ = best_[Index(last, lane)];
  for (int sample = last; sample >= 0; --sample) {
    path_[sample] = static_cast<int8_t>(lane);
    if (sample > 0) lane = From(sample, lane);
  }
  return LaneOffset(path_[std::clamp(lead, 0, last)]);
}
