/*
 * Turns a level trace into text and back, and finds where two traces first part. FormatTrace
 * writes the report lines, then the numbered digests; ParseTrace passes each line without the
 * report mark to ReadFrame, which insists on the next frame number. FirstDifference compares the
 * frames, then their count, then the reports, and stops at the first mismatch.
 */
#include "trace/TraceFile.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace trace {
namespace {

std::string Hex(uint64_t value) {
  // Sixteen digits and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

bool ReadFrame(const std::string& line, size_t expected, uint64_t* digest) {
  unsigned long long number = 0, value = 0;
  int used = 0;
  // %n stores the characters used so far and does not count towards the result, hence 2. For "0
  // 00000000000000zz" the digest stops at the first z, 16 of 18 characters in, and the length
  // check below refuses the line.
  if (std::sscanf(line.c_str(), "%llu %16llx%n", &number, &value, &used) != 2) return false;
  if (static_cast<size_t>(used) != line.size() || number != expected) return false;
  *digest = value;
  return true;
}

}  // namespace

std::string FormatTrace(const LevelTrace& trace) {
  std::string text;
  std::istringstream report(trace.report);
  // Each line gets a newline, so a report that lacks the last one comes back with it.
  for (std::string line; std::getline(report, line);) text += "# " + line + "\n";
  for (size_t frame = 0; frame < trace.frames.size(); ++frame)
    text += std::to_string(frame) + " " + Hex(trace.frames[frame]) + "\n";
  return text;
}

// The level comes from the caller, not from the text. Empty text gives a trace without frames,
// while a blank line is an error.
std::optional<LevelTrace> ParseTrace(const std::string& text, int level, std::string* error) {
  LevelTrace trace{.level = level};
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.rfind("# ", 0) == 0) {
      trace.report += line.substr(2) + "\n";
      continue;
    }
    uint64_t digest = 0;
    // The frames read so far give the number expected next, so a gap, a repeat or a swap is
    // refused.
    if (!ReadFrame(line, trace.frames.size(), &digest)) {
      *error = "line " + std::to_string(lineNumber) + " is not frame " + std::to_string(trace.frames.size()) +
               " and its digest: \"" + line + "\"";
      return std::nullopt;
    }
    trace.frames.push_back(digest);
  }
  return trace;
}

std::string FirstDifference(const LevelTrace& golden, const LevelTrace& now) {
  const std::string where = "level " + std::to_string(now.level) + " ";
  const size_t common = std::min(golden.frames.size(), now.frames.size());
  // Only the frames both have are compared, so the index stays inside the shorter run.
  for (size_t frame = 0; frame < common; ++frame)
    if (golden.frames[frame] != now.frames[frame])
      return where + "first differs at frame " + std::to_string(frame) + " of " +
             std::to_string(golden.frames.size()) + ": golden " + Hex(golden.frames[frame]) + ", now " +
             Hex(now.frames[frame]);
  if (golden.frames.size() != now.frames.size())
    return where + "matches for " + std::to_string(common) + " frames, but now runs " +
           std::to_string(now.frames.size()) + " frames where the golden trace has " +
           std::to_string(golden.frames.size());
  if (golden.report != now.report)
    return where + "has every frame alike but another report:\n" + golden.report + "now:\n" + now.report;
  return "";
}

}  // namespace trace
