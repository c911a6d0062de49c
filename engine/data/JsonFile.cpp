/*
 * Loads a file's text into memory and hands it to JsonReader, so text from disk and text already
 * in memory take the same parsing path.
 */
#include "engine/data/JsonFile.h"

#include "engine/core/WholeFile.h"
#include "engine/data/JsonReader.h"

namespace engine {

std::unique_ptr<JsonDocument> ReadJsonFile(const std::filesystem::path& path, DataErrors& errors) {
  std::string text;
  if (ReadWholeFile(path.string(), text) != FileRead::Read) {
    errors.Add("", "cannot open the file");
    return nullptr;
  }
  return ParseJson(std::move(text), errors);
}

std::unique_ptr<JsonDocument> ParseJson(std::string text, DataErrors& errors) {
  return JsonReader::Read(text, errors);
}

}  // namespace engine
