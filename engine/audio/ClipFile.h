#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The bytes of a sound file, read in one go: false, with the path and the fault in `error`, when it cannot be
// opened or read.
bool ReadClipFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

}  // namespace engine
