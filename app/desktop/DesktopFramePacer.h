// Real frame times, capped at 60 frames per second by sleeping out the rest of each frame. A long gap (a
// minimised window, a stall) counts as one plain frame, so the game never jumps ahead to catch up.
#pragma once

#include <chrono>

class DesktopFramePacer {
 public:
  static constexpr float kFrameTime = 1.0f / 60;
  static constexpr float kMaxFrameTime = 0.1f;

  // Waits for the next frame's turn and returns its time in seconds.
  float Next();
  // The next frame is a plain one, whatever time has passed.
  void Restart() { restarted_ = true; }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_ = Clock::now();
  bool restarted_ = false;
};
