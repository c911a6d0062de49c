#include "app/desktop/DesktopGame.h"

#include <unistd.h>

#include "app/common/DeveloperTools.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/SocialSdk.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"

namespace fs = std::filesystem;

DesktopGame::~DesktopGame() {
  // The finger and keys lift their presses through the scene's UI: they go before the application.
  pilot_.reset();
  keys_.reset();
  loader_.reset();
  app_.reset();
  std::error_code ignored;
  if (!freshFolder_.empty()) fs::remove_all(freshFolder_, ignored);
}

// Developer mode never touches the player's progress: it plays in a fresh folder unless told otherwise.
fs::path DesktopGame::SaveFolder() {
  if (!options_.save.empty()) return options_.save;
  if (options_.level <= 0) return engine::Store::DefaultFolder();
  freshFolder_ = fs::temp_directory_path() / ("headstart-developer-" + std::to_string(::getpid()));
  std::error_code ignored;
  fs::remove_all(freshFolder_, ignored);
  return freshFolder_;
}

bool DesktopGame::Start(std::string* error) {
  if (!renderer_.Init(kFont, error)) return false;
  app_ = std::make_unique<engine::Application>(engine::ApplicationOptions{.saveFolder = SaveFolder()});
  if (options_.level > 0) app_->GetStore().Set(LevelManager::PREFS_KEY_LEVEL_ID, options_.level - 1);
  engine::Scene& scene = app_->GetScene();
  engine::UISystem& ui = scene.System<engine::UISystem>();
  ui.SetScreenSize(options_.width, options_.height);
  // Screenshots are the same on every machine: no sound card needed, nothing heard.
  if (options_.screenshot.empty()) engine::AudioSystem::Of(scene).OpenDevice();
  loader_ = std::make_unique<GameLoader>(*app_, GameLoader::FindAssets(options_.assets));
  const engine::LoadResult loaded = loader_->LoadMainScene();
  if (!loaded.Ok()) {
    *error = loaded.errors.front();
    return false;
  }
  if (options_.level > 0) ShowFrameRate(scene);
  if (options_.autoplay || options_.straight) pilot_.emplace(ui, options_.autoplay);
  keys_.emplace(ui);
  return true;
}

void DesktopGame::Frame(float frameTime, int width, int height, int steer) {
  engine::Scene& scene = app_->GetScene();
  scene.System<engine::UISystem>().SetScreenSize(width, height);
  keys_->Steer(steer, frameTime);
  if (pilot_) pilot_->BeforeFrame(frameTime);
  engine::FrameLoop::Run(scene, frameTime);
  if (pilot_) pilot_->AfterFrame();
  renderer_.Render(scene, width, height);
  // A won level changes the store without saving it; the window may be closed or killed at any moment after.
  if (engine::Store& store = app_->GetStore(); store.Dirty()) store.Save();
}

void DesktopGame::SetShown(bool shown) {
  if (!shown) app_->GetScene().System<engine::UISystem>().CancelPointers();
  engine::SocialSdk::Default().SetGameShown(shown);
  if (!shown) app_->GetStore().Save();
}

void DesktopGame::Quit() {
  app_->Quit();
}
