/*
 * Walks the page's arguments once, filling in a WebOptions; the loop ends at the first refused
 * level, and unknown arguments are passed over.
 */
#include "app/web/WebOptions.h"

#include <charconv>
#include <string_view>

namespace {

// A level number: digits only, from 1 to the largest int.
bool ReadLevel(std::string_view text, int* level) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12x" fails because parsing stops before the x, an empty text or an overflow through the error
  // code, and 0 or -3 as below 1.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return false;
  *level = value;
  return true;
}

}  // namespace

WebOptions ParseWebOptions(int argc, const char* const* argv) {
  WebOptions options;
  for (int i = 1; i < argc && options.error.empty(); ++i) {
    const std::string_view key = argv[i];
    if (key == "--autoplay") options.autoplay = true;
    if (key != "--level") continue;
    const std::string_view value = i + 1 < argc ? argv[++i] : "";
    if (!ReadLevel(value, &options.level))
      options.error = "?level=" + std::string(value) + " is not a level number from 1 to 2147483647";
  }
  return options;
}
