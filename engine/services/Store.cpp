/*
 * Holds named integers in memory and keeps them in one JSON file. Construction loads the file:
 * values that fit 32 bits go to values_, the others to kept_ as JSON text, and Save writes both
 * groups back. Set and Remove change memory only, and Set drops any kept text of its key, so a key
 * sits in one group at most. A file that cannot be read, or that is damaged and cannot be moved
 * aside, sets leaveFileAlone_, and Save then returns false without writing.
 */
#include "engine/services/Store.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/SaveFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLeftAlone =
    "; it is left as it is, this run starts from defaults and does not save over it";

// The value as a 32-bit integer, or why it is not one. Unsigned numbers are compared before any conversion,
// so 2^64 - 99 is out of range rather than -99.
// A value kept for a later version is written back with a recursive dump, so nesting stays shallow.
constexpr int kMaxSaveDepth = 32;

// The parser calls this as it goes; the throw ends the parse, and Parse then handles the file as
// damaged, like any malformed one.
bool RefuseDeepNesting(int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
  if (depth > kMaxSaveDepth) throw std::runtime_error("nested deeper than " + std::to_string(kMaxSaveDepth));
  return true;
}

// Unsigned is tested first because is_number_integer holds for unsigned values too. 3000000000
// fails the INT32_MAX test and falls through to "is out of range", while -5 takes the signed
// branch.
std::optional<int32_t> ReadValue(const nlohmann::json& value, std::string* problem) {
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX))
      return static_cast<int32_t>(value.get<uint64_t>());
  } else if (value.is_number_integer()) {
    const int64_t v = value.get<int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
  } else {
    *problem = "is not an integer";
    return std::nullopt;
  }
  *problem = "is out of range";
  return std::nullopt;
}

}  // namespace

Store::Store(fs::path folder) : file_(std::move(folder) / "progress.json") {
  Load();
}

fs::path Store::DefaultFolder() {
  // A variable set to an empty string counts as unset; with neither usable, the folder is relative
  // to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "headstart";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "headstart";
  return fs::path("headstart-save");
}

int32_t Store::Get(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  return it != values_.end() ? it->second : fallback;
}

bool Store::Has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void Store::Set(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
  // Save writes kept_ after values_, so text left here would replace the new value in the file.
  if (auto kept = kept_.find(key); kept != kept_.end()) kept_.erase(kept);
  dirty_ = true;
}

void Store::Remove(std::string_view key) {
  auto it = values_.find(key);
  auto kept = kept_.find(key);
  if (it == values_.end() && kept == kept_.end()) return;
  if (it != values_.end()) values_.erase(it);
  if (kept != kept_.end()) kept_.erase(kept);
  dirty_ = true;
}

void Store::Load() {
  const save_file::ReadResult read = save_file::Read(file_);
  switch (read.kind) {
    case save_file::ReadResult::Kind::Absent:
      return;
    case save_file::ReadResult::Kind::Unreadable:
      leaveFileAlone_ = true;
      Log::Warning("save file " + file_.string() + " cannot be read (" + read.problem + ")" + kLeftAlone);
      return;
    case save_file::ReadResult::Kind::Read:
      Parse(read.text);
      return;
  }
}

void Store::Parse(const std::string& text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text, RefuseDeepNesting);
  } catch (const std::exception& e) {
    SetDamagedAside(e.what());
    return;
  }
  if (!json.is_object()) {
    SetDamagedAside("not an object of integers");
    return;
  }
  std::vector<std::string> problems;
  for (auto& [key, value] : json.items()) {
    std::string problem;
    if (const std::optional<int32_t> v = ReadValue(value, &problem)) {
      values_.emplace(key, *v);
    } else {
      // Held as text that Save parses back, so the value returns to the file under its key until
      // Set or Remove drops it.
      kept_.emplace(key, value.dump());
      problems.push_back("the value of \"" + key + "\" " + problem);
    }
  }
  if (problems.empty()) return;
  std::string line = "save file " + file_.string() + ": ";
  for (size_t i = 0; i < problems.size(); ++i) line += (i ? ", " : "") + problems[i];
  Log::Warning(line + "; read as the default, kept in the file until the game sets it");
}

void Store::SetDamagedAside(const std::string& reason) {
  const std::string damaged = "save file " + file_.string() + " is damaged (" + reason + ")";
  const save_file::AsideResult aside = save_file::KeepAside(file_);
  // After a successful move the old name is free and a later Save makes a new file there; after a
  // failed one, saving is switched off so that the damaged file survives.
  if (aside.kept.empty()) {
    leaveFileAlone_ = true;
    Log::Warning(damaged + " and cannot be kept aside (" + aside.problem + ")" + kLeftAlone);
    return;
  }
  Log::Warning(damaged + "; kept as " + aside.kept.string() + ", starting from defaults");
}

bool Store::Save() {
  if (leaveFileAlone_) return false;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) json[key] = value;
  for (const auto& [key, value] : kept_) json[key] = nlohmann::json::parse(value);
  const std::string problem = save_file::Write(file_, json.dump(2) + '\n');
  if (!problem.empty()) {
    // The money is saved on every change: one warning says it all for the run.
    if (!saveFailureTold_)
      Log::Warning("progress cannot be saved (" + problem + "); this run keeps it in memory only");
    saveFailureTold_ = true;
    return false;
  }
  // Reached only when the write succeeded: a failed Save leaves dirty_ as it was, so the changes
  // still count as unsaved.
  dirty_ = false;
  ++writes_;
  return true;
}

}  // namespace engine
