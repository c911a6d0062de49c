// The options of the desktop game (headstart_desktop).
#pragma once

#include <string>

struct DesktopOptions {
  std::string save;    // the save folder; empty: the player's own (or, in developer mode, a fresh one)
  std::string assets;  // empty: found as the headless runner finds it
  int level = 0;       // developer mode when above 0: starts on that level and shows the frame rate
  bool autoplay = false;
  bool straight = false;   // the screens' buttons are tapped for the player, who runs straight
  std::string screenshot;  // after `frames` frames of 1/60 s, the picture is written here and the game ends
  int frames = 60;
  // With a screenshot: the screen to wait for ("start", "play", "lose", "win"); the picture is taken once it
  // has been shown for a second, and --frames becomes the most frames to wait.
  std::string when;
  int width = 540;
  int height = 960;
  bool help = false;
  std::string error;  // why the arguments were refused
};

DesktopOptions ParseDesktopOptions(int argc, const char* const* argv);
const char* DesktopUsage();
