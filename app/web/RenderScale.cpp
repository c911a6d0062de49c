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
  slowInWindow_ += slow - window_[windowAt_];
  window_[windowAt_] = slow;
  windowAt_ = (windowAt_ + 1) % kWindow;
  ++spell_;
  slowInSpell_ += slow;
  if (slowInWindow_ >= kSlowInWindow && ratio_ > min_) {
    ceiling_ = ratio_;
    ceilingLeft_ = kCeilingFrames;
    Change(std::max(min_, ratio_ * kStep));
    return true;
  }
  float up = std::min(ratio_ / kStep, max_);
  if (ceilingLeft_ > 0) up = std::min(up, ceiling_ * kStep);
  if (spell_ < kSpell) return false;
  const bool smooth = slowInSpell_ <= kSlowInSpell;
  spell_ = slowInSpell_ = 0;
  if (!smooth || up <= ratio_ * 1.01f) return false;
  Change(up);
  return true;
}

void RenderScale::Change(float ratio) {
  ratio_ = ratio;
  std::fill(std::begin(window_), std::end(window_), 0);
  slowInWindow_ = 0;
  spell_ = slowInSpell_ = 0;
  settling_ = kSettleFrames;
}
