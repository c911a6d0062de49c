// The browser build's options, as the page passes them from its address (?autoplay=1, ?level=N): parsed with
// range checks, so that a bad level number is refused instead of falling into the player's mode and save.
#pragma once

#include <string>

struct WebOptions {
  bool autoplay = false;
  int level = 0;      // developer mode when above 0: starts on that level, keeps no progress
  std::string error;  // why the options cannot be used; the game does not start then
};

WebOptions ParseWebOptions(int argc, const char* const* argv);
