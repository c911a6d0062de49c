#include "autoplay/LanePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();

}  // namespace

LanePlanner::LanePlanner() {
  best_.fill(kNone);
}

void LanePlanner::Reset(int samples, float halfWidth, int maxStep) {
  samples_ = std::clamp(samples, 1, kMaxSamples);
  halfWidth_ = halfWidth;
  maxStep_ = std::clamp(maxStep, 1, kLanes - 1);
  for (int lane = 0; lane < kLanes; ++lane)
    offsets_[lane] = -halfWidth_ + 2 * halfWidth_ * static_cast<float>(lane) / static_cast<float>(kLanes - 1);
  std::array<float, kRow> row;
  row.fill(kNone);
  std::fill_n(row.begin(), kLanes, 0.0f);
  for (int sample = 0; sample < samples_; ++sample) SetRow(sample, row);
}

void LanePlanner::StartLater(const std::array<float, kLanes>& costs) {
  std::array<float, kRow> row;
  row.fill(kNone);
  std::copy(costs.begin(), costs.end(), row.begin());
  for (int sample = 1; sample < samples_; ++sample) SetRow(sample, row);
}

// A whole row at once, the padding with it: a copy of one fixed size.
void LanePlanner::SetRow(int sample, const std::array<float, kRow>& row) {
  std::copy(row.begin(), row.end(), cost_.begin() + Index(sample, 0));
}

int LanePlanner::NearestLane(float offset) const {
  const float t = halfWidth_ > 0 ? (offset + halfWidth_) / (2 * halfWidth_) : 0.5f;
  return std::clamp(static_cast<int>(std::lround(t * (kLanes - 1))), 0, kLanes - 1);
}

float LanePlanner::MoveCost(int sample) const {
  // Later moves cost more, so that a needed move is made early rather than at the last moment.
  return kMoveCost * (1 + static_cast<float>(sample) / static_cast<float>(samples_));
}

// The forward pass keeps only the best cost into every cell: a sum is monotonic in its terms, so the cheaper
// of two lanes a step apart stays the cheaper once the step's move is added, and one addition serves both.
void LanePlanner::StepInto(int sample) {
  const float moveCost = MoveCost(sample);
  const float* before = &best_[Best(sample - 1, 0)];
  std::array<float, kRow> best;
  for (int lane = 0; lane < kRow; ++lane) best[lane] = before[lane];
  for (int step = 1; step <= maxStep_; ++step) {
    const float move = moveCost * static_cast<float>(step);
    for (int lane = 0; lane < kRow; ++lane)
      best[lane] = std::min(best[lane], std::min(before[lane - step], before[lane + step]) + move);
  }
  float* row = &best_[Best(sample, 0)];
  float* into = &into_[Index(sample, 0)];
  const float* cost = &cost_[Index(sample, 0)];
  for (int lane = 0; lane < kRow; ++lane) into[lane] = best[lane];
  for (int lane = 0; lane < kRow; ++lane) row[lane] = best[lane] + cost[lane];
}

// The lane of the sample before that the path into (sample, lane) came from. It looks at the lanes nearest
// first, left before right, and takes the first whose way in is the best way in: ties keep the lane, then
// prefer the nearer one (a straight line unless something is gained). A rounded sum is monotonic in its
// terms, so the forward pass's best is exactly one of these ways in.
int LanePlanner::From(int sample, int lane) const {
  const float moveCost = MoveCost(sample);
  const float* before = &best_[Best(sample - 1, 0)];
  const float best = into_[Index(sample, lane)];
  if (before[lane] == best) return lane;
  for (int step = 1; step <= maxStep_; ++step) {
    const float move = moveCost * static_cast<float>(step);
    for (const int source : {lane - step, lane + step})
      if (before[source] + move == best) return source;
  }
  return lane;
}

float LanePlanner::Plan(float currentOffset, int lead) {
  const int start = NearestLane(currentOffset);
  for (int lane = 0; lane < kLanes; ++lane)
    best_[Best(0, lane)] = lane == start ? cost_[Index(0, lane)] : kNone;
  for (int sample = 1; sample < samples_; ++sample) StepInto(sample);
  int lane = 0;
  const int last = samples_ - 1;
  for (int candidate = 1; candidate < kLanes; ++candidate) {
    const float a = best_[Best(last, candidate)], b = best_[Best(last, lane)];
    if (a < b || (a == b && std::abs(candidate - start) < std::abs(lane - start))) lane = candidate;
  }
  pathCost_ = best_[Best(last, lane)];
  for (int sample = last; sample >= 0; --sample) {
    path_[sample] = static_cast<int8_t>(lane);
    if (sample > 0) lane = From(sample, lane);
  }
  return LaneOffset(path_[std::clamp(lead, 0, last)]);
}
