// The persistent store of 32-bit integers by key. Values live in memory and are written to
// <save folder>/progress.json on Save: to a temporary file first, then renamed over the old one, so an
// interrupted save leaves the last good file. A damaged file is kept aside as progress.json.damaged and the
// store starts from defaults, with one warning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Store {
 public:
  explicit Store(std::filesystem::path folder);

  int32_t Get(std::string_view key, int32_t fallback = 0) const;
  bool Has(std::string_view key) const;
  void Set(std::string_view key, int32_t value);
  void Remove(std::string_view key);
  // Writes the values to disk now; false (with a warning) when the folder cannot be written.
  bool Save();
  bool Dirty() const { return dirty_; }
  // Files written by Save since the store was made: whoever keeps a copy of the file can tell a new one.
  std::uint64_t Writes() const { return writes_; }

  const std::filesystem::path& File() const { return file_; }
  // $XDG_DATA_HOME/headstart, or ~/.local/share/headstart.
  static std::filesystem::path DefaultFolder();

 private:
  void Load();

  std::filesystem::path file_;
  std::map<std::string, int32_t, std::less<>> values_;
  bool dirty_ = false;
  std::uint64_t writes_ = 0;
};

}  // namespace engine
