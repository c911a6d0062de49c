// How many canvas pixels the game draws per CSS pixel: as many as the screen has (the device pixel ratio)
// while frames keep to the 60 Hz refresh, fewer when they miss it, down to kFloor. The page scales the canvas
// to its place, so a slow phone draws fewer, larger pixels and stays smooth, and a fast one is sharp.
// It steps down at once when a third of the last half second missed, or when more than one frame in twenty
// missed over four seconds; it steps up after four seconds with hardly a miss, never back to a ratio that
// missed within the last twenty seconds. Misses that a step down did not make rarer (a busy phone, not the
// drawing) take the pixels back and are then taken as the phone's own.
#pragma once

class RenderScale {
 public:
  // A frame later than this missed a refresh of 60 Hz (16.7 ms and the refresh's own jitter).
  static constexpr double kSlowMs = 20.5;
  // The fewest canvas pixels per CSS pixel: at one, the canvas still has a pixel for each of the page's.
  static constexpr float kFloor = 1.0f;
  // Each step down takes this share of the ratio (about 0.72 of the pixels).
  static constexpr float kStep = 0.85f;

  // `deviceRatio`: the screen's pixels per CSS pixel; `startRatio`: the ratio of the first frames.
  RenderScale(float deviceRatio, float startRatio);

  // After each game frame, with the time since the one before; true when Ratio() changed.
  bool Frame(double intervalMs);
  // The page was hidden: the next interval says nothing of the drawing.
  void Restart() { settling_ = kSettleFrames; }
  float Ratio() const { return ratio_; }

 private:
  static constexpr int kWindow = 30;            // frames the quick step down looks at
  static constexpr int kOverloaded = 10;        // missed refreshes in them that step down at once
  static constexpr int kSpell = 240;            // frames the other steps look at
  static constexpr float kMissShare = 0.05f;    // more missed in a spell steps down (a p95 beyond a refresh)
  static constexpr float kSmoothShare = 0.01f;  // this few steps up
  static constexpr float kHeavyShare = 0.25f;   // this many missed are the drawing's, whatever a step did
  static constexpr int kCeilingFrames = 1200;   // how long a ratio that missed stays out of reach
  static constexpr int kSettleFrames = 10;      // frames after a change (a new canvas) left out

  bool EndSpell(float share);
  void StepDown(float share);
  void Change(float ratio);

  float max_;
  float min_;
  float ratio_;
  float ceiling_ = 0;  // a ratio that missed, out of reach for ceilingLeft_ more frames
  int ceilingLeft_ = 0;
  float before_ = 0;          // the ratio before the last step down
  float shareBefore_ = 0;     // the share of misses that made it
  bool steppedDown_ = false;  // the spell under way follows a step down
  float noise_ = 0;           // a share of misses that fewer pixels did not make rarer
  int window_[kWindow] = {};
  int windowAt_ = 0;
  int slowInWindow_ = 0;
  int spell_ = 0;
  int slowInSpell_ = 0;
  int settling_ = kSettleFrames;
};
