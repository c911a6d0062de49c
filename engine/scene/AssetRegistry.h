// Asset types by name, for data files ({"asset": "Material", ...}). Each module registers its own asset types
// once at start-up, as it does its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

class AssetRegistry {
 public:
  using Factory = std::unique_ptr<Asset> (*)();

  template <class T>
  static void Register() {
    Add(T::StaticTypeName(), [] { return std::unique_ptr<Asset>(new T()); });
  }
  static void Add(std::string_view name, Factory factory);
  // A blank asset of the type of that name, or none.
  static std::unique_ptr<Asset> Create(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace engine
