// Keeps the game's log lines off standard output, where the run's report goes: after every frame the lines
// written meanwhile go to standard error, all of them or only warnings and errors.
#pragma once

#include "engine/core/Log.h"

class LogRelay {
 public:
  explicit LogRelay(bool everything) : everything_(everything) {}
  ~LogRelay() { Pass(); }
  void Pass();

 private:
  engine::LogCapture capture_;
  bool everything_;
};
