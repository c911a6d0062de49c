// How many canvas pixels the game draws per CSS pixel: as many as the screen has (the device pixel ratio)
// while frames keep to the 60 Hz refresh, fewer as soon as they miss it, down to kFloor. The page scales the
// canvas to its place, so a slow phone draws fewer, larger pixels and stays smooth, and a fast one is sharp.
// It steps down after a few missed refreshes within half a second, and up again only after four seconds with
// hardly any, never back above a ratio that missed within the last twenty seconds, so it settles instead of
// swinging.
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
  static constexpr int kWindow = 30;           // frames a step down looks at
  static constexpr int kSlowInWindow = 3;      // missed refreshes in it that step down
  static constexpr int kSpell = 240;           // frames a step up looks at
  static constexpr int kSlowInSpell = 2;       // missed refreshes in them that still step up
  static constexpr int kCeilingFrames = 1200;  // how long a ratio that missed stays out of reach
  static constexpr int kSettleFrames = 10;     // frames after a change (a new canvas) left out

  void Change(float ratio);

  float max_;
  float min_;
  float ratio_;
  float ceiling_ = 0;  // a ratio that missed, out of reach for ceilingLeft_ more frames
  int ceilingLeft_ = 0;
  int window_[kWindow] = {};
  int windowAt_ = 0;
  int slowInWindow_ = 0;
  int spell_ = 0;
  int slowInSpell_ = 0;
  int settling_ = kSettleFrames;
};
