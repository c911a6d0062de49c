// The persistent store of 32-bit integers by key. Values live in memory and are written to
// <save folder>/progress.json on Save: to a temporary file first, flushed, then renamed over the old one, so
// an interrupted save leaves the last good file. A file that is not JSON of one object is damaged: it is kept
// aside as progress.json.damaged (then .damaged.2, ...) and the store starts from defaults. A value that is
// not a 32-bit integer reads as its default and is written back as it was until it is set. A file that cannot
// be read (no permission, a folder, a pipe) is left alone and this run does not save over it. Each case warns
// once.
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
  // Writes the values to disk now; false when they cannot be written (one warning per run).
  bool Save();
  bool Dirty() const { return dirty_; }
  // Files written by Save since the store was made: whoever keeps a copy of the file can tell a new one.
  std::uint64_t Writes() const { return writes_; }

  const std::filesystem::path& File() const { return file_; }
  // $XDG_DATA_HOME/headstart, or ~/.local/share/headstart.
  static std::filesystem::path DefaultFolder();

 private:
  void Load();
  void Parse(const std::string& text);
  void SetDamagedAside(const std::string& reason);

  std::filesystem::path file_;
  std::map<std::string, int32_t, std::less<>> values_;
  // Values that are not 32-bit integers (a later version's, or damaged), as JSON text, kept until set.
  std::map<std::string, std::string, std::less<>> kept_;
  bool dirty_ = false;
  bool leaveFileAlone_ = false;  // the file could not be read or moved aside: never written over
  bool saveFailureTold_ = false;
  std::uint64_t writes_ = 0;
};

}  // namespace engine
