#include "app/web/WebFramePacer.h"

bool WebFramePacer::Tick(double nowMs, float* frameTime) {
  if (!started_) {
    started_ = true;
    last_ = nowMs;
    next_ = nowMs + kFrameMs;
    *frameTime = static_cast<float>(kFrameMs / 1000);
    return true;
  }
  if (nowMs < next_ - kEarlyMs) return false;
  const float elapsed = static_cast<float>((nowMs - last_) / 1000);
  *frameTime = elapsed > kMaxFrameTime ? static_cast<float>(kFrameMs / 1000) : elapsed;
  last_ = nowMs;
  // Stay on the 60 Hz schedule, but never owe frames from a stall.
  next_ += kFrameMs;
  if (next_ < nowMs - kFrameMs) next_ = nowMs + kFrameMs;
  return true;
}
