// Reads and parses one JSON file; a missing, unreadable or damaged file gives an error naming the place.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"

namespace engine {

std::unique_ptr<JsonDocument> ReadJsonFile(const std::filesystem::path& path, DataErrors& errors);
// The same for text already in memory.
std::unique_ptr<JsonDocument> ParseJson(std::string text, DataErrors& errors);

}  // namespace engine
