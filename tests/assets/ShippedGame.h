// The game as it ships: a fresh application (its own empty save folder) that loads the assets folder's data
// and sound clips the way the apps do, with the main scene on demand.
//
//   testing_support::ShippedGame game("my-test");
//   ASSERT_TRUE(game.LoadMainScene());
//   game.Seconds(1);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/common/GameLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "support/TestApp.h"

namespace testing_support {

struct ShippedGame {
  explicit ShippedGame(const std::string& name) : test(name), loader(test.app, HEADSTART_ASSETS_DIR) {}

  // True when the main scene loaded without a single error (the errors go to the test's output).
  bool LoadMainScene() {
    engine::LoadResult result = loader.LoadMainScene();
    for (const std::string& line : result.errors) ADD_FAILURE() << line;
    return result.Ok();
  }
  engine::GameObject* Template(std::string_view name) { return test.app.GetResources().Template(name); }
  engine::Scene& scene() { return test.scene(); }
  void Seconds(float seconds) {
    for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames) scene().Frame(1.0f / 60);
  }

  TestApp test;
  GameLoader loader;
};

// The object at a path of child names below `from`, e.g. "LevelPill/LevelText"; none if a step is missing.
inline engine::Transform* FindPath(const engine::Transform& from, std::string_view path) {
  const engine::Transform* at = &from;
  while (at && !path.empty()) {
    const size_t slash = path.find('/');
    at = at->Find(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<engine::Transform*>(at);
}

// Every component of type T in the hierarchy under `root`, inactive objects included.
template <class T>
std::vector<T*> AllBelow(const engine::GameObject& root) {
  std::vector<T*> found;
  root.GetComponentsInChildren<T>(found, true);
  return found;
}

}  // namespace testing_support
