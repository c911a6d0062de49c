#include "engine/services/Resources.h"

namespace engine {

GameObject* Resources::AddTemplate(std::unique_ptr<GameObject> root) {
  GameObject* raw = root.get();
  templates_.push_back(std::move(root));
  return raw;
}

GameObject* Resources::Template(std::string_view name) {
  return static_cast<GameObject*>(Find(name, RefTargetOf<GameObject>()));
}

Object* Resources::FindLoaded(std::string_view name, const RefTarget& target) const {
  if (target.isAsset) {
    for (const auto& asset : assets_)
      if (asset->Name() == name)
        if (Object* fit = target.cast(asset.get())) return fit;
    return nullptr;
  }
  for (const auto& root : templates_)
    if (root->Name() == name)
      if (Object* fit = target.cast(root.get())) return fit;
  return nullptr;
}

Object* Resources::Find(std::string_view name, const RefTarget& target) {
  if (Object* found = FindLoaded(name, target)) return found;
  if (!loader_) return nullptr;
  for (const std::string& busy : loading_)
    if (busy == name) return nullptr;
  loading_.emplace_back(name);
  bool loaded = loader_(*this, name);
  std::erase(loading_, std::string(name));
  return loaded ? FindLoaded(name, target) : nullptr;
}

}  // namespace engine
