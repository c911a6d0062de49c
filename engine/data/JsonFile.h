// Reads and parses one JSON file; a missing, unreadable or damaged file gives an error naming the place.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/data/DataErrors.h"

namespace engine {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, DataErrors& errors);
// The same for text already in memory.
std::optional<nlohmann::json> ParseJson(const std::string& text, DataErrors& errors);

}  // namespace engine
