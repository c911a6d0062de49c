// What a load reports: every error found, each naming its file, JSON path and what was expected.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct LoadResult {
  std::vector<std::string> errors;
  bool Ok() const { return errors.empty(); }
};

}  // namespace engine
