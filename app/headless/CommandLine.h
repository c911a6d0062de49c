// The options of the headstart executable.
#pragma once

#include <string>

#include "app/common/RunReport.h"

struct CommandLine {
  enum class Mode { Demo, Play, Check, Help };

  Mode mode = Mode::Demo;
  std::string assets;
  std::string save;  // empty: a fresh folder, removed afterwards
  std::string json;
  bool verbose = false;
  RunSettings run;
  std::string error;  // why the arguments were refused
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
const char* Usage();
