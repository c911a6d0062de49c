/*
 * Writes the captured log lines to standard error with a prefix for their level, then empties the
 * capture so that no line is passed twice.
 */
#include "app/headless/LogRelay.h"

#include <cstdio>

void LogRelay::Pass() {
  for (const engine::LogLine& line : capture_.Lines()) {
    if (!everything_ && line.level == engine::LogLevel::Info) continue;
    const char* kind = line.level == engine::LogLevel::Error     ? "error: "
                       : line.level == engine::LogLevel::Warning ? "warning: "
                                                                 : "";
    std::fprintf(stderr, "%s%s\n", kind, line.text.c_str());
  }
  capture_.Clear();
}
