/*
 * Decodes UTF-8 one code point per call: the lead byte gives the number of continuation bytes, and
 * each of those adds six bits.
 */
#include "gfx/Utf8.h"

namespace gfx {

// index must be below text.size() on entry, since the lead byte is read without a check.
char32_t NextCodepoint(std::string_view text, std::size_t& index) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[index]);
  int extra = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    ++index;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    ++index;
    return kReplacement;
  }
  // The last byte needed is at index + extra: a three-byte sequence at index 4 needs a size of at
  // least 7.
  if (index + static_cast<std::size_t>(extra) >= text.size()) {
    ++index;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[index + i]);
    if ((next & 0xC0) != 0x80) {
      ++index;
      return kReplacement;
    }
    code = (code << 6) | (next & 0x3F);
  }
  index += static_cast<std::size_t>(extra) + 1;
  return code;
}

}  // namespace gfx
