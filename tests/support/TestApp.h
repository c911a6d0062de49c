// A test application with its own empty save folder, removed afterwards.
#pragma once

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/Engine.h"

namespace testing_support {

// The process id keeps test programs running side by side apart; within one process a name always
// leads to the same folder, emptied again by each call.
inline std::filesystem::path FreshFolder(const std::string& name) {
  auto folder =
      std::filesystem::temp_directory_path() / ("headstart-test-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

struct TestApp {
  explicit TestApp(const std::string& name = "app", uint64_t seed = 1)
      : folder(FreshFolder(name)), app(engine::ApplicationOptions{folder, seed}) {}
  ~TestApp() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  engine::Scene& scene() { return app.GetScene(); }

  // Declared before app, since members are built in this order and app is given this path.
  std::filesystem::path folder;
  engine::Application app;
};

}  // namespace testing_support
