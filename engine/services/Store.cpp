#include "engine/services/Store.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

Store::Store(fs::path folder) : file_(std::move(folder) / "progress.json") {
  Load();
}

fs::path Store::DefaultFolder() {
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
  dirty_ = true;
}

void Store::Remove(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Store::Load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  try {
    nlohmann::json json = nlohmann::json::parse(text.str());
    if (!json.is_object()) throw std::runtime_error("not an object of integers");
    std::map<std::string, int32_t, std::less<>> values;
    for (auto& [key, value] : json.items()) {
      if (!value.is_number_integer()) throw std::runtime_error("value of \"" + key + "\" is not an integer");
      int64_t v = value.get<int64_t>();
      if (v < INT32_MIN || v > INT32_MAX)
        throw std::runtime_error("value of \"" + key + "\" is out of range");
      values.emplace(key, static_cast<int32_t>(v));
    }
    values_ = std::move(values);
  } catch (const std::exception& e) {
    fs::path aside = file_;
    aside += ".damaged";
    fs::rename(file_, aside, ec);
    Log::Warning("save file " + file_.string() + " is damaged (" + e.what() + "); kept as " + aside.string() +
                 ", starting from defaults");
    values_.clear();
  }
}

namespace {

// Writes `text` to `file` in one go; false when the file cannot be written.
bool WriteWhole(const fs::path& file, const std::string& text) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace

bool Store::Save() {
  // The money is saved on every change, so a save is kept to a write and a rename: the folder is made only
  // when the write finds it missing.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) json[key] = value;
  const std::string text = json.dump(2) + '\n';
  fs::path temporary = file_;
  temporary += ".tmp";
  std::error_code ec;
  if (!WriteWhole(temporary, text)) {
    fs::create_directories(file_.parent_path(), ec);
    if (!WriteWhole(temporary, text)) {
      Log::Warning("could not write save file " + temporary.string());
      return false;
    }
  }
  fs::rename(temporary, file_, ec);
  if (ec) {
    Log::Warning("could not replace save file " + file_.string() + ": " + ec.message());
    return false;
  }
  dirty_ = false;
  ++writes_;
  return true;
}

}  // namespace engine
