// The recent poses of one barrier collider, one per frame, and the period its motion repeats with.
//
// Barriers slide, spin and swing in fixed cycles, with rests at the ends that no extrapolation foresees. Once
// more than a whole cycle has been seen, the period is the lag at which the last second of poses best matches
// the poses one lag before it, among the first lags that match at all (to a few centimetres), provided that
// second holds some motion; once found, it is kept for as long as that second still matches at it. The pose
// some frames ahead is then the pose a whole number of periods before that frame. The ring is allocated
// once; recording and estimating allocate nothing.
#pragma once

#include <vector>

#include "engine/core/Math.h"

class MotionRecord {
 public:
  // Frames compared when matching a lag.
  static constexpr int kWindow = 60;

  explicit MotionRecord(int capacity) : poses_(static_cast<size_t>(capacity)), capacity_(capacity) {}

  // Here, as every barrier records a pose every frame.
  void Add(const engine::Mat4& world) {
    newest_ = recorded_ == 0 || newest_ + 1 == capacity_ ? 0 : newest_ + 1;
    poses_[static_cast<size_t>(newest_)] = world;
    ++recorded_;
  }
  // Checks the period, and looks for it again when it no longer matches; 0 when no lag matches.
  void Estimate();
  int Period() const { return period_; }
  int Recorded() const { return recorded_; }
  // The pose `frames` ahead of the newest, if the period is known and the ring reaches back far enough.
  bool Ahead(int frames, engine::Mat4& pose) const;

 private:
  const engine::Mat4& Ago(int frames) const;
  float Difference(int agoA, int agoB) const;
  bool Exceeds(int agoA, int agoB, float most) const;
  float MeanDifference(int lag, float bound) const;

  std::vector<engine::Mat4> poses_;
  int capacity_;
  int recorded_ = 0;
  int newest_ = 0;  // the slot of the newest pose
  int period_ = 0;
};
