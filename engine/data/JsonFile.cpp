#include "engine/data/JsonFile.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "engine/data/JsonReader.h"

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
  return JsonReader::Read(text, errors);
}

}  // namespace engine
