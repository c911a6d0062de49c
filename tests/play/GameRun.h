// The shipped game (assets/ of the source tree) loaded into an application of its own and played headless by
// the play session, as `headstart --headless` plays it. Runs that share a save folder continue one another.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/GameLoader.h"
#include "app/common/PlaySession.h"
#include "engine/services/Application.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"
#include "support/ShippedAssets.h"
#include "support/TestApp.h"

namespace play_fixture {

using testing_support::ShippedAssets;

// The number of levels the main scene lists, read from the file without loading the game.
inline int ListedLevels() {
  std::ifstream in(ShippedAssets() / "scenes" / "main.json");
  const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  if (!scene.is_array()) return 0;
  for (const nlohmann::json& root : scene)
    for (const nlohmann::json& component : root.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "LevelManager")
        return static_cast<int>(component.value("Levels", nlohmann::json::array()).size());
  return 0;
}

using testing_support::SaveFolder;

struct GameRunResult {
  std::string text;
  std::string json;
  bool complete = false;
  std::vector<AttemptRecord> attempts;
  int levelCount = 0;  // levels in the level manager's list
};

// Plays `options.levels` levels (0: every level of the list) with the autopilot; the save folder is kept.
// Without `quit` the runner ends as if killed: nothing is saved after the last frame.
inline GameRunResult PlayGame(const std::filesystem::path& save, PlayOptions options, uint64_t seed = 1,
                              bool quit = true) {
  engine::LogCapture quiet;
  engine::Application app({save, seed});
  app.GetScene().System<engine::UISystem>().SetScreenSize(540, 960);
  GameLoader loader(app, ShippedAssets());
  const engine::LoadResult loaded = loader.LoadMainScene();
  for (const std::string& error : loaded.errors) ADD_FAILURE() << error;
  GameRunResult result;
  if (!loaded.Ok() || !LevelManager::Default()) return result;
  result.levelCount = static_cast<int>(LevelManager::Default()->Levels.size());
  if (options.levels == 0) options.levels = result.levelCount;
  RunReport report({seed, options.levels, options.autoplay, options.frameTime, options.maxAttempts});
  PlaySession session(app, options);
  session.Run(report);
  if (quit) app.Quit();
  result.text = report.Text();
  result.json = report.Json();
  result.complete = report.Complete();
  result.attempts = report.Attempts();
  return result;
}

}  // namespace play_fixture
