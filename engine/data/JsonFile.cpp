#include "engine/data/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, DataErrors& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.Add("", "cannot open the file");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseJson(text.str(), errors);
}

std::optional<nlohmann::json> ParseJson(const std::string& text, DataErrors& errors) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // what() starts with the library's own tag, "[json.exception.parse_error.101] ".
    std::string_view message = e.what();
    if (size_t end = message.find("] "); end != std::string_view::npos) message.remove_prefix(end + 2);
    errors.Add("", "not valid JSON: " + std::string(message));
    return std::nullopt;
  }
}

}  // namespace engine
