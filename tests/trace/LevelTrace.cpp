/*
 * Plays one level in a throwaway save folder and records a digest of the scene after each frame.
 * RecordLevel stores the level to play before the main scene loads, runs a PlaySession whose
 * after-frame callback fills the trace, then copies the report text. A failed load returns early
 * with the error as the report and no frames, so an empty frame list marks the failure.
 */
#include "trace/LevelTrace.h"

#include <unistd.h>

#include "app/common/GameLoader.h"
#include "app/common/PlaySession.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Store.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"
#include "trace/SceneDigest.h"

namespace trace {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kSeed = 1;

// A save folder of the run's own, removed afterwards.
class FreshSave {
 public:
  explicit FreshSave(int level)
      : path_(fs::temp_directory_path() /
              ("headstart-trace-" + std::to_string(level) + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
  }
  ~FreshSave() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

LevelTrace RecordLevel(int level, const fs::path& assets) {
  LevelTrace trace{.level = level};
  engine::LogCapture quiet;
  // Declared before the application, so it is destroyed after it and the folder outlasts the
  // application.
  const FreshSave save(level);
  engine::Application app({save.Path(), kSeed});
  // The stored id counts from zero: level 4 is stored as 3.
  app.GetStore().Set(LevelManager::PREFS_KEY_LEVEL_ID, level - 1);
  app.GetScene().System<engine::UISystem>().SetScreenSize(540, 960);
  GameLoader loader(app, assets);
  const engine::LoadResult loaded = loader.LoadMainScene();
  if (!loaded.Ok()) {
    trace.report = "the game did not load: " + loaded.errors.front() + "\n";
    return trace;
  }
  PlayOptions options;
  options.autoplay = true;
  RunReport report({kSeed, options.levels, options.autoplay, options.frameTime, options.maxAttempts});
  PlaySession session(app, options);
  session.AfterFrame([&] { trace.frames.push_back(SceneDigest(app.GetScene())); });
  session.Run(report);
  app.Quit();
  trace.report = report.Text();
  return trace;
}

}  // namespace trace
