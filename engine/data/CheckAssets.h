// Validation of a whole assets folder, for the asset checker: every data file is loaded as the game would
// load it (scene files are built but placed nowhere), and every error is returned. Register the component and
// asset types first.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Every error found under `folder`, in file order; none when all files load.
std::vector<std::string> CheckAssets(const std::filesystem::path& folder);

}  // namespace engine
