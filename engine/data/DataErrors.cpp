/*
 * Builds one line per error and leaves out the pointer part when the pointer is empty.
 */
#include "engine/data/DataErrors.h"

namespace engine {

void DataErrors::Add(std::string_view pointer, std::string_view message) {
  std::string line = file_ + ": ";
  if (!pointer.empty()) line.append(pointer).append(": ");
  line.append(message);
  lines_.push_back(std::move(line));
}

}  // namespace engine
