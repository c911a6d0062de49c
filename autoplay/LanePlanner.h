// Chooses the body's sideways line for the next seconds. The track ahead is a grid: lanes across the track
// (offsets from -halfWidth to +halfWidth) by time samples ahead. Each cell holds a cost (a hazard is
// expensive, an item is a reward, i.e. a negative cost); moving between two samples is limited to the lanes
// a finger can cross in one sample and costs a little per lane. The cheapest path from the current lane is
// found by dynamic programming: one pass forward over the samples keeping the best way into every cell, then
// one pass back. Fixed-size tables: planning allocates nothing.
#pragma once

#include <array>
#include <cstdint>

class LanePlanner {
 public:
  static constexpr int kLanes = 21;
  static constexpr int kMaxSamples = 48;
  // A lane of difference between two samples, now; a move at the last sample costs twice as much.
  static constexpr float kMoveCost = 0.5f;

  LanePlanner();
  // Clears the grid for `samples` samples (sample 0 is now) and sets the width and the largest move per
  // sample.
  void Reset(int samples, float halfWidth, int maxStep);
  int Samples() const { return samples_; }
  float LaneOffset(int lane) const { return offsets_[lane]; }
  // Every lane's offset, in a whole number of fours (the padding reads 0).
  const float* LaneOffsets() const { return offsets_.data(); }
  int NearestLane(float offset) const;
  // The first lane at `offset` or right of it (kLanes when there is none) and the last lane at `offset` or
  // left of it (-1 when there is none): the lanes' offsets grow from left to right.
  int FirstLaneFrom(float offset) const;
  int LastLaneTo(float offset) const;
  // Every sample after the first starts from these costs instead of Reset's zeros.
  void StartLater(const std::array<float, kLanes>& costs);
  void Add(int sample, int lane, float cost) { cost_[Index(sample, lane)] += cost; }
  float Cost(int sample, int lane) const { return cost_[Index(sample, lane)]; }

  // Finds the cheapest path from the lane nearest `currentOffset` and returns the offset of its lane at
  // sample `lead`.
  float Plan(float currentOffset, int lead = 1);
  // The path's lane at a sample, after Plan.
  int PathLane(int sample) const { return path_[sample]; }
  float PathCost() const { return pathCost_; }

 private:
  static constexpr int kRow = (kLanes + 3) / 4 * 4;
  static constexpr int kBorder = kLanes - 1;  // the largest move
  static constexpr int kBestRow = kBorder + kRow + kBorder;
  static int Index(int sample, int lane) { return sample * kRow + lane; }
  static int Best(int sample, int lane) { return sample * kBestRow + kBorder + lane; }
  int Guess(float offset) const;
  void SetRow(int sample, const std::array<float, kRow>& row);
  float MoveCost(int sample) const;
  void StepInto(int sample);
  int From(int sample, int lane) const;

  int samples_ = 0;
  float halfWidth_ = 1;
  int maxStep_ = 1;
  std::array<float, kRow> offsets_{};
  // Rows a little wider than the lanes, so that they split evenly into vector registers; the lanes past the
  // last cost too much to take.
  std::array<float, kRow * kMaxSamples> cost_{};
  // The best cost into each cell, each row between borders of unreachable lanes that spare range checks.
  std::array<float, kBestRow * kMaxSamples> best_{};
  // The same before the cell's own cost is added.
  std::array<float, kRow * kMaxSamples> into_{};
  std::array<int8_t, kMaxSamples> path_{};
  float pathCost_ = 0;
};

// The lanes are evenly spaced: a guess from the spacing, then steps over the offsets themselves until the
// answer is what a search of them gives (no guess, for an offset that is not a number). Here, as every item
// asks them of every piece of the body.
inline int LanePlanner::Guess(float offset) const {
  const float t = halfWidth_ > 0 ? (offset + halfWidth_) / (2 * halfWidth_) * (kLanes - 1) : 0.0f;
  return t > 0 ? (t < kLanes ? static_cast<int>(t) : kLanes) : 0;
}

inline int LanePlanner::FirstLaneFrom(float offset) const {
  int lane = Guess(offset);
  while (lane > 0 && !(offsets_[lane - 1] < offset)) --lane;
  while (lane < kLanes && offsets_[lane] < offset) ++lane;
  return lane;
}

inline int LanePlanner::LastLaneTo(float offset) const {
  int after = Guess(offset);
  while (after > 0 && offset < offsets_[after - 1]) --after;
  while (after < kLanes && !(offset < offsets_[after])) ++after;
  return after - 1;
}
