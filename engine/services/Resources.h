// Assets and object templates by name. Templates are detached hierarchies owned here; a loader may be set to
// bring in assets on first use (the data module reads them from assets/). Look-ups go through a hash map of
// the names things had when added (renaming a held asset or template does not move it in the map).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/services/NameMap.h"

namespace engine {

class Resources {
 public:
  using Loader = std::function<bool(Resources&, std::string_view name)>;

  template <class T>
  T* Add(std::unique_ptr<T> asset) {
    T* raw = asset.get();
    assetNames_[raw->Name()].push_back(assets_.size());
    assets_.push_back(std::move(asset));
    return raw;
  }
  GameObject* AddTemplate(std::unique_ptr<GameObject> root);

  // The asset of type T with this name, or none.
  template <class T>
  T* Load(std::string_view name) {
    return static_cast<T*>(Find(name, RefTargetOf<T>()));
  }
  GameObject* Template(std::string_view name);
  // An asset or template of a name that fits the target type, loading it if needed. A name that leaves its
  // folder (StaysInFolder) is never handed to the loader.
  Object* Find(std::string_view name, const RefTarget& target);
  // Hands `name` to the loader now, as the first Find of it would, unless something of that name is held
  // already: a start cut into short steps brings in ahead what a file refers to. Whether anything loaded.
  bool Prefetch(std::string_view name);

  void SetLoader(Loader loader) { loader_ = std::move(loader); }
  // The names being loaded, outermost first (a load may ask for others on the way). A name asked for again
  // while it loads is not found: the names from it to the end of this list refer to each other in a cycle.
  const std::vector<std::string>& Loading() const { return loading_; }
  // Marks a load that does not come through Find (a file read by path), until EndLoading.
  void BeginLoading(std::string_view name) { loading_.emplace_back(name); }
  void EndLoading() { loading_.pop_back(); }
  const std::vector<std::unique_ptr<Asset>>& Assets() const { return assets_; }
  const std::vector<std::unique_ptr<GameObject>>& Templates() const { return templates_; }

 private:
  Object* FindLoaded(std::string_view name, const RefTarget& target) const;
  bool LoadNow(std::string_view name);

  std::vector<std::unique_ptr<Asset>> assets_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  NameMap<std::vector<size_t>> assetNames_;  // indices into assets_, in the order added
  NameMap<std::vector<size_t>> templateNames_;
  Loader loader_;
  std::vector<std::string> loading_;
};

}  // namespace engine
