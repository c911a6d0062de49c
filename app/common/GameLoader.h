// Loads the game into an application: the component and asset types by name, the assets folder's data files
// and sound clips as the resources' loader (clips first, then data), and the main scene. Every app starts the
// game through it:
//
//   engine::Application app({saveFolder, seed});
//   GameLoader loader(app, GameLoader::FindAssets(""));
//   engine::LoadResult result = loader.LoadMainScene();   // errors name the file, JSON path and problem
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/data/DataLoader.h"
#include "engine/data/LoadResult.h"

namespace engine {
class Application;
}

class GameLoader {
 public:
  static constexpr const char* kMainScene = "main";

  GameLoader(engine::Application& app, std::filesystem::path assets);
  ~GameLoader();
  GameLoader(const GameLoader&) = delete;
  GameLoader& operator=(const GameLoader&) = delete;

  // Builds scenes/main.json whole and puts it into the application's scene; nothing of a failing file is
  // kept.
  engine::LoadResult LoadMainScene();
  engine::DataLoader& Data() { return data_; }
  const std::filesystem::path& Assets() const { return assets_; }

  // The assets folder: `requested` if given, else $HEADSTART_ASSETS, else ./assets, else the source tree's.
  static std::filesystem::path FindAssets(std::string_view requested);

 private:
  engine::Application& app_;
  std::filesystem::path assets_;
  engine::DataLoader data_;
};
