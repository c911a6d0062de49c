/*
 * Reads a whole file for the clip readers and turns each kind of failure into an error text that
 * starts with the path.
 */
#include "engine/audio/ClipFile.h"

#include "engine/core/WholeFile.h"

namespace engine {

bool ReadClipFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  switch (ReadWholeFile(path, bytes)) {
    case FileRead::Read:
      return true;
    case FileRead::CannotOpen:
      error = path + ": cannot open the file";
      return false;
    case FileRead::CannotRead:
      break;
  }
  error = path + ": cannot read the file";
  return false;
}

}  // namespace engine
