/*
 * Runs the files of an index through a loader of its own and gathers their errors, after the
 * index's problems.
 */
#include "engine/data/CheckAssets.h"

#include <algorithm>

#include "engine/data/DataLoader.h"

namespace engine {

std::vector<std::string> CheckAssets(const std::filesystem::path& folder) {
  Resources resources;
  DataLoader loader(folder, resources);
  loader.Install();
  std::vector<std::string> errors = loader.Index().Problems();
  // One damaged file can be reported through several files that refer to it, so repeated lines are
  // dropped.
  for (const DataFile& file : loader.Index().Files())
    for (std::string& line : loader.CheckFile(file.path).errors)
      if (std::find(errors.begin(), errors.end(), line) == errors.end()) errors.push_back(std::move(line));
  return errors;
}

}  // namespace engine
