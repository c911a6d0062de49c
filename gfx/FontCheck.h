// A TrueType font is checked before stb_truetype reads it: stb trusts every offset, length and count in the
// file, so a damaged font would make it read outside the file, recurse without end or stop on an assert.
// The check walks the table directory and every table stb reads for the given codes (their character map,
// outlines with their parts, metrics and kerning), bounding each read by its table.
#pragma once

#include <span>
#include <string>

namespace gfx {

// Empty when stb_truetype can read `font` safely for `codes`, else why not, e.g. "the glyf table lies
// outside the file". Fonts with PostScript outlines (CFF) or several fonts in one file are not read.
std::string CheckFont(std::span<const unsigned char> font, std::span<const char32_t> codes);

}  // namespace gfx
