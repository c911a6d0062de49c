#include "engine/data/JsonFile.h"

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/data/JsonParser.h"

namespace engine {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole file in one read; none if it cannot be opened or read.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string text;
  char chunk[64 * 1024];
  while (size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) text.append(chunk, got);
  if (std::ferror(file.get())) return std::nullopt;
  return text;
}

}  // namespace

std::unique_ptr<JsonDocument> ReadJsonFile(const std::filesystem::path& path, DataErrors& errors) {
  std::optional<std::string> text = ReadText(path);
  if (!text) {
    errors.Add("", "cannot open the file");
    return nullptr;
  }
  return ParseJson(std::move(*text), errors);
}

std::unique_ptr<JsonDocument> ParseJson(std::string text, DataErrors& errors) {
  if (auto document = JsonParser::Parse(text)) return document;
  // The forms the quick reader leaves out, and every damaged file, for its wording of the fault.
  try {
    return JsonDocument::From(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& e) {
    // what() starts with the library's own tag, "[json.exception.parse_error.101] ".
    std::string_view message = e.what();
    if (size_t end = message.find("] "); end != std::string_view::npos) message.remove_prefix(end + 2);
    errors.Add("", "not valid JSON: " + std::string(message));
    return nullptr;
  }
}

}  // namespace engine
