// When the game host takes its screenshot: after a number of frames, or once a wanted screen has been shown
// for a while ("pause": a run paused a few seconds in, once its pause panel has settled). As the autoplay's
// listener it holds back the tap on that screen, so that it stays for the
// picture.
#pragma once

#include <string>

#include "autoplay/AutoPilot.h"
#include "game/ui/UIManager.h"

struct ScreenshotRequest {
  std::string file;  // empty: no screenshot
  int frames = 60;   // the picture's frame; with `when`, the most frames to wait
  // The screen to wait for ("start", "play", "pause": a run paused, "lose", "win", or "settings": the
  // settings panel opened over the start screen); empty: none.
  std::string when;
};

class ScreenshotTimer : public AutoPilot::Listener {
 public:
  // A waited-for screen is pictured after this many frames; a run a few seconds in, once the body has grown.
  static constexpr int kSettledFrames = 60;
  static constexpr int kRunningFrames = 240;

  explicit ScreenshotTimer(const ScreenshotRequest& request);

  // After each frame, counted from 1: true when the picture is due.
  bool Due(int frame);
  bool GaveUp(int frame) const { return waiting_ && frame >= frames_; }
  bool BeforeTap(UIManager::State state) override { return !waiting_ || state != state_; }

 private:
  bool waiting_;
  bool pause_;
  UIManager::State state_;
  bool settings_;
  int frames_;
  int shown_ = 0;
};
