#include "app/common/LanePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

void LanePlanner::Reset(int samples, float halfWidth, int maxStep) {
  samples_ = std::clamp(samples, 1, kMaxSamples);
  halfWidth_ = halfWidth;
  maxStep_ = std::clamp(maxStep, 1, kLanes - 1);
  std::fill(cost_.begin(), cost_.begin() + samples_ * kLanes, 0.0f);
}

float LanePlanner::LaneOffset(int lane) const {
  return -halfWidth_ + 2 * halfWidth_ * static_cast<float>(lane) / static_cast<float>(kLanes - 1);
}

int LanePlanner::NearestLane(float offset) const {
  const float t = halfWidth_ > 0 ? (offset + halfWidth_) / (2 * halfWidth_) : 0.5f;
  return std::clamp(static_cast<int>(std::lround(t * (kLanes - 1))), 0, kLanes - 1);
}

float LanePlanner::Plan(float currentOffset, int lead) {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  const int start = NearestLane(currentOffset);
  for (int lane = 0; lane < kLanes; ++lane)
    best_[Index(0, lane)] = lane == start ? cost_[Index(0, lane)] : kNone;
  for (int sample = 1; sample < samples_; ++sample) {
    // Later moves cost more, so that a needed move is made early rather than at the last moment.
    const float moveCost = kMoveCost * (1 + static_cast<float>(sample) / static_cast<float>(samples_));
    for (int lane = 0; lane < kLanes; ++lane) {
      // Ties keep the lane, then prefer the nearer one: a straight line unless something is gained.
      float best = kNone;
      int from = lane;
      for (int step = 0; step <= maxStep_; ++step) {
        for (int side : {-1, 1}) {
          const int previous = lane + side * step;
          if (previous < 0 || previous >= kLanes || (step == 0 && side > 0)) continue;
          const float total = best_[Index(sample - 1, previous)] + moveCost * static_cast<float>(step);
          if (total < best) best = total, from = previous;
        }
      }
      best_[Index(sample, lane)] = best + cost_[Index(sample, lane)];
      from_[Index(sample, lane)] = static_cast<int8_t>(from);
    }
  }
  int lane = 0;
  const int last = samples_ - 1;
  for (int candidate = 1; candidate < kLanes; ++candidate) {
    const float a = best_[Index(last, candidate)], b = best_[Index(last, lane)];
    if (a < b || (a == b && std::abs(candidate - start) < std::abs(lane - start))) lane = candidate;
  }
  pathCost_ = best_[Index(last, lane)];
  for (int sample = last; sample >= 0; --sample) {
    path_[sample] = static_cast<int8_t>(lane);
    if (sample > 0) lane = from_[Index(sample, lane)];
  }
  return LaneOffset(path_[std::clamp(lead, 0, last)]);
}
