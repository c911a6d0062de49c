// Loads the game's data from the assets folder by name: object templates and levels into the resources'
// templates, assets into its assets, and scene files into a live scene (see DataIndex for the folders).
//
// A file is read whole before anything of it is handed over: its objects are built detached, its references
// resolved, and only a file without a single error reaches the resources or the scene. A file that fails
// leaves them as they were (files it made load on the way stay loaded if they succeeded themselves).
// Each file is loaded once; asking again for a file that failed reports its errors again.
//
// Installed as the resources' loader, it brings in a template or asset the first time something asks for it
// by name; errors of such loads go to the log unless they happen inside a Load call, which reports them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataErrors.h"
#include "engine/data/DataIndex.h"
#include "engine/data/LoadResult.h"
#include "engine/scene/Scene.h"
#include "engine/services/Resources.h"

namespace engine {

class DataLoader {
 public:
  // The component and asset types the files name must be registered before loading.
  DataLoader(std::filesystem::path root, Resources& resources);
  ~DataLoader();
  DataLoader(const DataLoader&) = delete;
  DataLoader& operator=(const DataLoader&) = delete;

  // Makes the resources load names they lack through this loader, until it is destroyed.
  void Install();
  // The same as a loader function, for chaining with other loaders (sound clips); it must not outlive this.
  Resources::Loader AsLoader();
  // The template, level or assets that answer to `name`; nothing is read twice.
  LoadResult Load(std::string_view name);
  // Builds scenes/<name>.json whole, then puts its root objects into `scene`.
  LoadResult LoadScene(std::string_view name, Scene& scene);
  // The names scenes/<name>.json refers to as "@name", each once (none for a missing or damaged file, which
  // LoadScene reports); the parsed file is kept for LoadScene.
  std::vector<std::string> SceneReferences(std::string_view name);
  // Brings in what `name` answers to through the resources' loader (sound clips too), ahead of the load
  // that refers to it; its errors are left for that load to report.
  void Prefetch(std::string_view name);
  // Reads the file at `path` (relative to the root) as loading would; a scene file is built, not placed.
  LoadResult CheckFile(std::string_view path);
  // The files under the root, scanned on first use.
  const DataIndex& Index();
  // The scan a file at a time, for a start cut into short steps: false once the index is whole.
  bool IndexNextFile();

 private:
  enum class State { Loading, Loaded, Failed };

  template <class Work>
  LoadResult Collect(Work&& work);
  bool OnDemand(std::string_view name);
  bool LoadNamed(std::string_view name, bool asked);
  bool LoadFile(const DataFile& file);
  bool Build(const DataFile& file, DataErrors& errors, Scene* scene);
  void Report(const std::vector<std::string>& lines);

  DataIndex index_;
  Resources& resources_;
  bool walked_ = false;
  bool scanned_ = false;
  bool installed_ = false;
  std::map<std::string, State, std::less<>> states_;
  std::map<std::string, std::vector<std::string>, std::less<>> failures_;
  LoadResult* current_ = nullptr;
};

}  // namespace engine
