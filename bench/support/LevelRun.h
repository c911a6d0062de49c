// The game loaded as the headless app loads it (540 x 960 screen, seed 1, a fresh save folder), on one
// level: by default its largest, the level template with the most objects. The level benchmarks, native and
// in WebAssembly, build it again and again or play it under the autoplay driver at fixed 1/60 s frames.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/common/GameLoader.h"
#include "autoplay/AutoPilot.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Scene.h"
#include "engine/services/Application.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"

namespace bench {

class LevelRun {
 public:
  static constexpr float kFrameTime = 1.0f / 60;

  // What a played level looked like from the outside.
  struct Play {
    bool won = false;
    int frames = 0;          // frames in the Play state
    double seconds = 0;      // their time, the autoplay driver's included
    double gameSeconds = 0;  // of that, the time of the frame loop alone
    std::string problem;     // why the pilot could not go on, if it could not
  };

  static constexpr int kLargest = -1;

  // `level`: an index in the level list, from 0, or kLargest.
  explicit LevelRun(const std::filesystem::path& assets, int level = kLargest)
      : save_(SaveRoot() /
              ("headstart-bench-" + std::to_string(::getpid()) + "-" + std::to_string(Serial()))),
        app_(Options(save_)) {
    app_.GetScene().System<engine::UISystem>().SetScreenSize(540, 960);
    loader_ = std::make_unique<GameLoader>(app_, GameLoader::FindAssets(assets.string()));
    const engine::LoadResult loaded = loader_->LoadMainScene();
    for (const std::string& error : loaded.errors) error_ += error + "\n";
    levels_ = LevelManager::Default();
    if (!loaded.Ok() || !levels_ || levels_->Levels.empty()) {
      if (error_.empty()) error_ = "the main scene has no level manager with levels";
      return;
    }
    for (int i = 0; i < static_cast<int>(levels_->Levels.size()); ++i) {
      const int count = Count(levels_->Levels[i].LevelPrefab.Get());
      if (count > largestObjects_) largest_ = i, largestObjects_ = count;
    }
    level_ = level == kLargest ? largest_ : level;
    if (level_ < 0 || level_ >= static_cast<int>(levels_->Levels.size())) {
      error_ = "there is no level " + std::to_string(level_ + 1);
      return;
    }
    // The game's progress at the level played, so the screens and the store agree with what is built.
    app_.GetStore().Set(LevelManager::PREFS_KEY_LEVEL_ID, level_);
    Build();
  }

  ~LevelRun() {
    loader_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(save_, ignored);
  }

  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  const std::string& Error() const { return error_; }
  engine::Scene& GetScene() { return app_.GetScene(); }
  int Largest() const { return largest_; }  // index in the level list, from 0
  int Level() const { return level_; }      // the level built and played, likewise
  int LargestObjects() const { return largestObjects_; }

  // Destroys the level that stands and clones the template of the level played in its place, as a restart
  // does; the destroyed objects' memory is freed too, as at the end of a frame.
  void Build() {
    levels_->SelectLevel(level_, false);
    app_.GetScene().FlushDestroyed();
  }

  // Plays the level once, from its start screen to its end screen: the screens of an earlier end are
  // tapped through, and the level is built again just before START is tapped. `frame` is called around
  // every frame in the Play state: before (false) and after (true) it.
  Play PlayLevel(const std::function<void(bool after)>& frame = {}) {
    using Clock = std::chrono::steady_clock;
    Play play;
    engine::Scene& scene = app_.GetScene();
    AutoPilot pilot(scene.System<engine::UISystem>());
    BuildOnStart listener(*this);
    pilot.SetListener(&listener);
    const int limit = static_cast<int>(600 / kFrameTime);  // ten minutes of game time
    bool played = false;
    Clock::time_point start;
    for (int i = 0; i < limit; ++i) {
      const bool playing = pilot.CurrentState() == UIManager::State::Play;
      if (playing && !played) played = true, start = Clock::now();
      if (played && !playing) {
        play.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        play.won = pilot.CurrentState() == UIManager::State::Win;
        return play;
      }
      pilot.BeforeFrame(kFrameTime);
      if (!pilot.Problem().empty()) break;
      if (playing && frame) frame(false);
      const Clock::time_point before = playing ? Clock::now() : Clock::time_point{};
      engine::FrameLoop::Run(scene, kFrameTime);
      if (playing) play.gameSeconds += std::chrono::duration<double>(Clock::now() - before).count();
      if (playing && frame) frame(true);
      pilot.AfterFrame();
      if (playing) ++play.frames;
    }
    play.problem = pilot.Problem().empty() ? "the level did not end in ten minutes" : pilot.Problem();
    return play;
  }

  // A fingerprint of the scene's objects: their ids and whether each is active in the hierarchy. It stays
  // the same across a frame in which nothing was made, destroyed, activated or deactivated. Nothing is
  // allocated once the walk's stack has room.
  uint64_t Signature() {
    stack_.clear();
    for (engine::GameObject* root : app_.GetScene().Roots()) stack_.push_back(&root->transform());
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    while (!stack_.empty()) {
      engine::Transform* t = stack_.back();
      stack_.pop_back();
      const engine::GameObject& object = t->gameObject();
      mix(object.Id().index);
      mix(object.Id().generation);
      mix(object.ActiveInHierarchy());
      for (engine::Transform* child : t->Children()) stack_.push_back(child);
    }
    return hash;
  }

 private:
  struct BuildOnStart : AutoPilot::Listener {
    explicit BuildOnStart(LevelRun& owner) : run(owner) {}
    bool BeforeTap(UIManager::State state) override {
      if (state == UIManager::State::Start) run.Build();
      return true;
    }
    LevelRun& run;
  };

  // The money is saved on every collect. A memory file system where there is one (/dev/shm), as the browser
  // keeps its files in memory: the benchmark measures the game, not the disk of whatever machine runs it.
  static std::filesystem::path SaveRoot() {
    std::error_code ignored;
    if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }

  static int Serial() {
    static int serial = 0;
    return ++serial;
  }

  static engine::ApplicationOptions Options(const std::filesystem::path& save) {
    std::error_code ignored;
    std::filesystem::remove_all(save, ignored);
    return {save, 1};
  }

  static int Count(const engine::GameObject* object) {
    if (!object) return 0;
    int count = 1;
    for (const engine::Transform* child : object->transform().Children())
      count += Count(&child->gameObject());
    return count;
  }

  std::filesystem::path save_;
  engine::Application app_;
  std::unique_ptr<GameLoader> loader_;
  LevelManager* levels_ = nullptr;
  std::string error_;
  int largest_ = 0;
  int level_ = 0;
  int largestObjects_ = 0;
  std::vector<engine::Transform*> stack_;
};

}  // namespace bench
