#include "autoplay/MotionRecord.h"

#include <algorithm>

namespace {

constexpr int kShortestPeriod = 12;      // frames; quicker repeats are noise, not barrier cycles
constexpr float kMatch = 0.05f * 0.05f;  // mean squared difference of a matching pose
constexpr float kStill = 0.05f * 0.05f;  // a window that moves less than this shows no cycle
constexpr int kStride = 3;               // frames between the poses compared

// The squared distance between the first three floats of two matrix columns.
[[gnu::always_inline]] inline float ColumnDifference(const float* a, const float* b) {
  const float x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
  return x * x + y * y + z * z;
}

}  // namespace

// `frames` is less than the ring holds.
[[gnu::always_inline]] inline const engine::Mat4& MotionRecord::Ago(int frames) const {
  const int slot = newest_ - frames;
  return poses_[static_cast<size_t>(slot < 0 ? slot + capacity_ : slot)];
}

// Squared distance of the translations plus that of the axes: pose and turn count alike. Inline, as the
// period search asks it hundreds of times per look.
[[gnu::always_inline]] inline float MotionRecord::Difference(int agoA, int agoB) const {
  const float* a = &Ago(agoA)[0][0];
  const float* b = &Ago(agoB)[0][0];
  float sum = 0;
  for (int column = 0; column < 16; column += 4) sum += ColumnDifference(a + column, b + column);
  return sum;
}

// Whether Difference(agoA, agoB) exceeds `most`, seen as soon as its sum so far does: the parts only add,
// so the translations alone (what a sliding barrier changes) exceeding it answer first.
[[gnu::always_inline]] inline bool MotionRecord::Exceeds(int agoA, int agoB, float most) const {
  const float* a = &Ago(agoA)[0][0];
  const float* b = &Ago(agoB)[0][0];
  if (ColumnDifference(a + 12, b + 12) > most) return true;
  float sum = 0;
  for (int column = 0; column < 16; column += 4) {
    sum += ColumnDifference(a + column, b + column);
    if (sum > most) return true;
  }
  return false;
}

void MotionRecord::Estimate() {
  const int held = std::min(recorded_, capacity_);
  if (held < kShortestPeriod + kWindow) return;
  // Resting, when no pose of the last second is kStill away from the newest: the last answer stands.
  bool moved = false;
  for (int i = kStride; i < kWindow && !moved; i += kStride) moved = Difference(0, i) >= kStill;
  if (!moved) return;
  // A cycle that the last second still repeats stands as well; a search would find it or a lag next to it.
  if (period_ > 0 && period_ + kWindow <= held && MeanDifference(period_, kMatch) <= kMatch) return;
  period_ = 0;
  // The first run of matching lags holds the period; its best match is the period itself.
  float best = kMatch;
  const float most = kMatch * static_cast<float>(kWindow / kStride);
  for (int lag = kShortestPeriod; lag + kWindow <= held; ++lag) {
    // Before the first match, a lag whose newest pose alone differs by more than the bound allows is passed
    // over: its mean would stop right there, above the bound.
    if (period_ == 0 && Exceeds(0, lag, most)) continue;
    const float error = MeanDifference(lag, best);
    if (error <= best) {
      best = error;
      period_ = lag;
    } else if (period_ > 0 && error > kMatch) {
      return;
    }
  }
}

// The mean difference between the window and the window `lag` frames before it; stops early (with a value
// above `bound`) once it cannot end at or below `bound`.
float MotionRecord::MeanDifference(int lag, float bound) const {
  const int samples = kWindow / kStride;
  const float most = bound * static_cast<float>(samples);
  float total = 0;
  for (int i = 0; i < kWindow; i += kStride) {
    total += Difference(i, i + lag);
    if (total > most) return std::max(total / static_cast<float>(samples), bound * 2);
  }
  return total / static_cast<float>(samples);
}

bool MotionRecord::Ahead(int frames, engine::Mat4& pose) const {
  if (period_ <= 0) return false;
  const int periods = (frames + period_ - 1) / period_;
  const int ago = periods * period_ - frames;
  if (ago >= std::min(recorded_, capacity_)) return false;
  pose = Ago(ago);
  return true;
}
