/*
 * Owns assets and templates in two lists and maps each name to indices into them. Find tries what
 * is held, then runs the loader and looks again; loading_ is the stack that stops a name from
 * loading itself.
 */
#include "engine/services/Resources.h"

#include "engine/services/AssetName.h"

namespace engine {

GameObject* Resources::AddTemplate(std::unique_ptr<GameObject> root) {
  GameObject* raw = root.get();
  // The size before the push_back is the index the new root gets.
  templateNames_[raw->Name()].push_back(templates_.size());
  templates_.push_back(std::move(root));
  return raw;
}

GameObject* Resources::Template(std::string_view name) {
  return static_cast<GameObject*>(Find(name, RefTargetOf<GameObject>()));
}

namespace {

template <class T>
Object* FirstFit(const NameMap<std::vector<size_t>>& names, const std::vector<std::unique_ptr<T>>& held,
                 std::string_view name, const RefTarget& target) {
  auto found = names.find(name);
  if (found == names.end()) return nullptr;
  // An entry renamed since it was added is passed over, as is one of another type.
  for (size_t i : found->second)
    if (held[i]->Name() == name)
      if (Object* fit = target.cast(held[i].get())) return fit;
  return nullptr;
}

}  // namespace

Object* Resources::FindLoaded(std::string_view name, const RefTarget& target) const {
  return target.isAsset ? FirstFit(assetNames_, assets_, name, target)
                        : FirstFit(templateNames_, templates_, name, target);
}

Object* Resources::Find(std::string_view name, const RefTarget& target) {
  if (Object* found = FindLoaded(name, target)) return found;
  // The loader may succeed without adding anything of the wanted type, hence the second search.
  return LoadNow(name) ? FindLoaded(name, target) : nullptr;
}

bool Resources::Prefetch(std::string_view name) {
  // Goes by the key alone: neither type nor current name counts here.
  if (assetNames_.contains(name) || templateNames_.contains(name)) return true;
  return LoadNow(name);
}

bool Resources::LoadNow(std::string_view name) {
  if (!loader_ || !StaysInFolder(name)) return false;
  for (const std::string& busy : loading_)
    if (busy == name) return false;
  loading_.emplace_back(name);
  bool loaded = loader_(*this, name);
  loading_.pop_back();
  return loaded;
}

}  // namespace engine
