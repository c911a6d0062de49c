/*
 * Ties asset loading to one object's lifetime: the constructor registers the types and installs
 * the loader chain, LoadMainScene reads through the same data loader, and the destructor takes the
 * chain out.
 */
#include "app/common/GameLoader.h"

#include <cstdlib>

#include "app/common/GameTypes.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/services/Application.h"

GameLoader::GameLoader(engine::Application& app, std::filesystem::path assets)
    : app_(app), assets_(std::move(assets)), data_(assets_, app.GetResources()) {
  RegisterGameTypes();
  app_.GetResources().SetLoader(engine::AudioClipLoader::Chain(assets_, data_.AsLoader()));
}

GameLoader::~GameLoader() {
  // The chain was made from data_, which is destroyed right after this body.
  app_.GetResources().SetLoader(nullptr);
}

engine::LoadResult GameLoader::LoadMainScene() {
  return data_.LoadScene(kMainScene, app_.GetScene());
}

std::filesystem::path GameLoader::FindAssets(std::string_view requested) {
  if (!requested.empty()) return std::filesystem::path(requested);
  // A variable that is set but empty counts as unset.
  if (const char* fromEnvironment = std::getenv("HEADSTART_ASSETS"); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  std::error_code error;
  if (std::filesystem::is_directory("assets/scenes", error)) return "assets";
  return HEADSTART_ASSETS_DIR;
}
