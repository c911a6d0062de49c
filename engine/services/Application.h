// The running application: its save folder and store, its resources and its live scene. Made once by each
// app (and by each test); services are reached through Application::Current().
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/services/Resources.h"
#include "engine/services/Store.h"

namespace engine {

struct ApplicationOptions {
  std::filesystem::path saveFolder = Store::DefaultFolder();
  uint64_t seed = 1;
};

class Application {
 public:
  explicit Application(ApplicationOptions options = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();

  Store& GetStore() { return *store_; }
  Resources& GetResources() { return *resources_; }
  Scene& GetScene() { return *scene_; }
  const std::filesystem::path& SaveFolder() const { return options_.saveFolder; }

  // Tells the scene, saves the store and asks the app to stop after this frame.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

 private:
  ApplicationOptions options_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Scene> scene_;
  Application* previous_;
  bool quitRequested_ = false;
};

}  // namespace engine
