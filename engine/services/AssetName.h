// Names of assets and templates ask for files by name ("collect" is sounds/collect.wav); a name may reach
// into a subfolder ("voices/hello") but never out of its folder.
#pragma once

#include <string_view>

namespace engine {

// True for a relative path of plain steps: none empty, ".", ".." or with a backslash, colon or NUL in it.
bool StaysInFolder(std::string_view name);

}  // namespace engine
