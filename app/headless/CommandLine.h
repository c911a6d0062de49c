// The options of the headstart executable.
#pragma once

#include <string>
#include <vector>

#include "app/common/RunReport.h"

// The profile name of the autoplay driver playing as itself.
inline constexpr const char* kDriver = "driver";

struct CommandLine {
  enum class Mode { Demo, Play, Check, Help };

  Mode mode = Mode::Demo;
  std::string assets;
  std::string save;  // empty: a fresh folder, removed afterwards
  std::string json;
  bool verbose = false;
  bool allLevels = false;             // --levels all: from the first level played to the list's end
  std::vector<std::string> profiles;  // one run each; empty: one run of the driver
  bool report = false;                // print the difficulty report rather than the attempts
  std::string reportJson;
  std::string targets;  // hold the report to the targets in this file
  RunSettings run;
  std::string error;  // why the arguments were refused
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
const char* Usage();
