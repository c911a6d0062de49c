/*
 * Finds component types by name in a map built on first use, which also lists the names in sorted
 * order.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, const ComponentType*, std::less<>>& Types() {
  static std::map<std::string, const ComponentType*, std::less<>> types;
  return types;
}
}  // namespace

void ComponentRegistry::Add(const ComponentType& type) {
  // Keeps only the address, so the type must outlive its use here, as the static in StaticType()
  // does.
  Types()[type.name] = &type;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it != Types().end() ? it->second : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Types()) names.push_back(name);
  return names;
}

}  // namespace engine
