/*
 * Frame counts late frames in two ways: over a sliding window for a quick step down, and over a
 * longer spell that EndSpell judges. Every new ratio goes through Change, which empties both
 * counts, so that frames drawn at the old ratio do not weigh on the new one.
 */
#include "app/web/RenderScale.h"

#include <algorithm>
#include <iterator>

RenderScale::RenderScale(float deviceRatio, float startRatio)
    : max_(std::max(deviceRatio, 0.01f)),
      min_(std::min(kFloor, max_)),
      ratio_(std::clamp(startRatio, min_, max_)) {}

bool RenderScale::Frame(double intervalMs) {
  if (ceilingLeft_ > 0) --ceilingLeft_;
  if (settling_ > 0) {
    --settling_;
    return false;
  }
  const int slow = intervalMs > kSlowMs ? 1 : 0;
  // Adds the new frame and drops the one it replaces in the ring, which keeps the sum without a
  // loop.
  slowInWindow_ += slow - window_[windowAt_];
  window_[windowAt_] = slow;
  windowAt_ = (windowAt_ + 1) % kWindow;
  ++spell_;
  slowInSpell_ += slow;
  if (slowInWindow_ >= kOverloaded && ratio_ > min_) {
    StepDown(static_cast<float>(slowInWindow_) / kWindow);
    return true;
  }
  if (spell_ < kSpell) return false;
  const float share = static_cast<float>(slowInSpell_) / static_cast<float>(spell_);
  spell_ = slowInSpell_ = 0;
  return EndSpell(share);
}

bool RenderScale::EndSpell(float share) {
  const bool followsStep = steppedDown_;
  steppedDown_ = false;
  // If 0.12 missed before a step down and 0.08 after, 0.08 is above half of 0.12, so the old ratio
  // returns and 0.08 becomes the noise. Ending a spell with a step down then takes more than 0.13.
  if (followsStep && share > kMissShare && share < kHeavyShare && share > shareBefore_ * 0.5f) {
    noise_ = share;
    Change(before_);
    return true;
  }
  if (share > std::max(kMissShare, noise_ + kMissShare) && ratio_ > min_) {
    StepDown(share);
    return true;
  }
  if (share > kSmoothShare) return false;
  noise_ = 0;
  float up = std::min(ratio_ / kStep, max_);
  // After misses at 2.0 the ratio climbs no higher than 1.7 until the ceiling runs out.
  if (ceilingLeft_ > 0) up = std::min(up, ceiling_ * kStep);
  if (up <= ratio_ * 1.01f) return false;
  Change(up);
  return true;
}

void RenderScale::StepDown(float share) {
  before_ = ratio_;
  shareBefore_ = share;
  ceiling_ = ratio_;
  ceilingLeft_ = kCeilingFrames;
  Change(std::max(min_, ratio_ * kStep));
  // Must follow Change, which clears the flag.
  steppedDown_ = true;
}

void RenderScale::Change(float ratio) {
  ratio_ = ratio;
  std::fill(std::begin(window_), std::end(window_), 0);
  slowInWindow_ = 0;
  spell_ = slowInSpell_ = 0;
  steppedDown_ = false;
  settling_ = kSettleFrames;
}
