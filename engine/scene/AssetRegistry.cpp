/*
 * Maps asset type names to factory functions in a table built on first use, so it is ready
 * whenever the first module registers.
 */
#include "engine/scene/AssetRegistry.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, AssetRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, AssetRegistry::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

void AssetRegistry::Add(std::string_view name, Factory factory) {
  // A second factory under the same name replaces the first.
  Factories()[std::string(name)] = factory;
}

std::unique_ptr<Asset> AssetRegistry::Create(std::string_view name) {
  auto it = Factories().find(name);
  // An unknown name gives null.
  return it != Factories().end() ? it->second() : nullptr;
}

std::vector<std::string> AssetRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

}  // namespace engine
