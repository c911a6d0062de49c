/*
 * Builds the pieces of error messages: a short wording of a found value, and JSON pointers
 * extended by one step.
 */
#include "engine/data/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
constexpr size_t kLongest = 40;
}  // namespace

std::string Describe(const JsonValue& value) {
  // Lists and objects are answered before the conversion below, which would copy everything under
  // them.
  if (value.IsList())
    return value.Size() == 0 ? "an empty list" : "a list of " + std::to_string(value.Size());
  if (value.IsObject()) return "an object";
  // A number or text reads as nlohmann writes it.
  std::string text = value.ToNlohmann().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Cut after quoting and escaping, so a long text loses its closing quote.
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

std::string ChildPointer(std::string_view pointer, std::string_view key) {
  std::string out(pointer);
  out += '/';
  // Escaping in a single pass keeps the '~' of an inserted "~1" from being escaped again: key
  // a/b~c becomes /a~1b~0c.
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string ChildPointer(std::string_view pointer, size_t index) {
  return std::string(pointer) + '/' + std::to_string(index);
}

std::string Quoted(std::string_view text) {
  return '"' + std::string(text) + '"';
}

}  // namespace engine
