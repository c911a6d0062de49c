// The game's own assets/ folder, for the tests that load the shipped game: the source tree's (ctest sets
// HEADSTART_SOURCE_DIR), else wherever the game itself would find it.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "app/common/GameLoader.h"

namespace testing_support {

inline std::filesystem::path ShippedAssets() {
  const char* source = std::getenv("HEADSTART_SOURCE_DIR");
  return source ? std::filesystem::path(source) / "assets" : GameLoader::FindAssets("");
}

}  // namespace testing_support
