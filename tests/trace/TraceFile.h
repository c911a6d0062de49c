// The golden trace of a level as text, one line per frame, so that a change to the game shows in a diff as
// the frames it alters:
//   # level 2: won, 14 pieces, board x2, reward 28, money 151
//   0 3f9c2a1b7d4e5f60
//   1 ...
// Lines starting with # are the run's report; the others are the frame's number and its digest in hex.
#pragma once

#include <optional>
#include <string>

#include "trace/LevelTrace.h"

namespace trace {

std::string FormatTrace(const LevelTrace& trace);

// The trace read back; none, with `error` set, for a line that is neither a report line nor the next frame.
std::optional<LevelTrace> ParseTrace(const std::string& text, int level, std::string* error);

// Empty when the two agree; otherwise where they first part: the frame, or the report.
std::string FirstDifference(const LevelTrace& golden, const LevelTrace& now);

}  // namespace trace
