#pragma once

#include <cstddef>
#include <string_view>

namespace gfx {

// Reads the code point that starts at text[index] and moves index past it. A broken sequence reads as
// U+FFFD and skips one byte, so that damaged text still lays out.
char32_t NextCodepoint(std::string_view text, std::size_t& index);

}  // namespace gfx
