// A fresh assets folder for one test, with files written into it, and an application whose resources a
// loader (installed as their loader) fills from it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "DataTypes.h"
#include "engine/data/DataLoader.h"
#include "support/TestApp.h"

namespace data_test {

struct DataFolder {
  explicit DataFolder(const std::string& name)
      : app(name), root(testing_support::FreshFolder(name + "-assets")), loader(root, resources()) {
    RegisterTypes();
    loader.Install();
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  void Write(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << text;
  }
  engine::Resources& resources() { return app.app.GetResources(); }
  engine::Scene& scene() { return app.scene(); }

  testing_support::TestApp app;
  std::filesystem::path root;
  engine::DataLoader loader;
};

}  // namespace data_test
