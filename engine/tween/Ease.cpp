/*
 * Turns eases into names and back through one table indexed by the enumerator's value.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace detail {
// Entries must stand in the enumerators' order: InQuad has the value 4, so entry 4 reads "InQuad".
// A swap would make both lookups answer wrongly.
const char* const kEaseNames[kEaseCount] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
}  // namespace detail

const char* EaseName(Ease ease) {
  const int index = static_cast<int>(ease);
  return index >= 0 && index < kEaseCount ? detail::kEaseNames[index] : detail::kEaseNames[0];
}

std::optional<Ease> EaseFromName(std::string_view name) {
  auto same = [](char a, char b) {
    // tolower is undefined for negative values other than EOF, so each char is made unsigned
    // first.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  for (int i = 0; i < kEaseCount; ++i) {
    const std::string_view candidate = detail::kEaseNames[i];
    // Sizes are compared first because std::equal reads as many characters of name as the
    // candidate has.
    if (candidate.size() == name.size() && std::equal(candidate.begin(), candidate.end(), name.begin(), same))
      return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
