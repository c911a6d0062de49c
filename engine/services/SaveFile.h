// The file side of the store's save: reading it without ever blocking on something that is not a plain file,
// writing it so that a crash or a power loss leaves the old file or the new one whole, and keeping a damaged
// file aside under a name that no earlier kept copy has.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::save_file {

struct ReadResult {
  enum class Kind { Absent, Read, Unreadable };
  Kind kind = Kind::Absent;
  std::string text;     // the contents, when read
  std::string problem;  // why it cannot be read, e.g. "it is a folder", "Permission denied"
};

ReadResult Read(const std::filesystem::path& file);

// Writes `text` to <file>.tmp, flushes it to disk, renames it over `file` and flushes the folder (made when
// missing). Empty on success, otherwise what failed.
std::string Write(const std::filesystem::path& file, std::string_view text);

struct AsideResult {
  std::filesystem::path kept;  // empty when the file could not be moved
  std::string problem;
};

// Renames `file` to the first free one of <file>.damaged, <file>.damaged.2, <file>.damaged.3, ...
AsideResult KeepAside(const std::filesystem::path& file);

}  // namespace engine::save_file
