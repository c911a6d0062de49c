// A shipped level played by the autoplay driver from a fresh save, from the start screen until NEXT on the
// win screen is tapped, with the scene's digest taken after every frame: the trace that tells whether a
// change altered the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace trace {

struct LevelTrace {
  int level = 0;
  std::vector<uint64_t> frames;  // SceneDigest after each frame
  std::string report;            // the run's report lines, as `headstart --headless` prints them
};

LevelTrace RecordLevel(int level, const std::filesystem::path& assets);

}  // namespace trace
