// Which of the browser's animation frames run a game frame, and how long each game frame was. Screens refresh
// at 60, 90, 120 Hz or more; the game runs at most 60 frames a second on all of them, on a fixed schedule
// that lets a frame come a little early rather than skipping one. A long pause (a hidden page, a stall) never
// turns into one long frame: after Restart, and whenever a frame was late beyond kMaxFrameTime, the game
// moves on by a plain frame instead of catching up.
#pragma once

class WebFramePacer {
 public:
  static constexpr double kFrameMs = 1000.0 / 60;
  static constexpr float kMaxFrameTime = 0.1f;

  // `nowMs` is the animation frame's time stamp. True when a game frame runs now, with its time in seconds.
  bool Tick(double nowMs, float* frameTime);
  // The next tick runs a frame of kFrameMs, whatever time has passed.
  void Restart() { started_ = false; }

 private:
  // Ticks up to this early still count as on time (the refresh's own jitter).
  static constexpr double kEarlyMs = 1.5;

  bool started_ = false;
  double last_ = 0;
  double next_ = 0;
};
