/*
 * Walks the name one slash-separated step at a time, so "a//b", "/a" and "a/" each fail on an
 * empty step.
 */
#include "engine/services/AssetName.h"

namespace engine {

bool StaysInFolder(std::string_view name) {
  if (name.empty()) return false;
  while (true) {
    const size_t slash = name.find('/');
    const std::string_view step = name.substr(0, slash);
    // The length 3 keeps the NUL in the set.
    if (step.empty() || step == "." || step == ".." ||
        step.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
      return false;
    if (slash == std::string_view::npos) return true;
    name.remove_prefix(slash + 1);
  }
}

}  // namespace engine
