/*
 * Sleeps until one frame time after the previous return and measures from there, so a late frame
 * is not made up by shorter ones.
 */
#include "app/desktop/DesktopFramePacer.h"

#include <thread>

float DesktopFramePacer::Next() {
  const auto target =
      last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));
  if (!restarted_ && Clock::now() < target) std::this_thread::sleep_until(target);
  const auto now = Clock::now();
  const float elapsed = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  // A gap of 0.25 s exceeds the 0.1 s limit and is returned as 1/60.
  const bool plain = restarted_ || elapsed > kMaxFrameTime;
  restarted_ = false;
  return plain ? kFrameTime : elapsed;
}
