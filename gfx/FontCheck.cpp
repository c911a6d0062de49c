/*
 * Follows the reads stb_truetype makes in a font and reports the first one that would leave its
 * table, as text; an empty string means that none did. Run goes from the table directory to the
 * required tables, their metrics, the character map, the glyph of each requested code and last the
 * kerning tables. The order matters, because later steps read without a check what earlier ones
 * have proven to be there. A failing step leaves its reason in error_ through Fail and returns
 * false, which ends the run.
 */
#include "gfx/FontCheck.h"

#include <stb/stb_truetype.h>

#include <cstring>

#include "gfx/FontChecker.h"

namespace gfx {

std::string CheckFont(std::span<const unsigned char> font, std::span<const char32_t> codes) {
  return FontChecker(font).Run(codes);
}

std::string FontChecker::Run(std::span<const char32_t> codes) {
  if (!Directory() || !Required() || !Metrics()) return error_;
  // The directory and the tables stb reads at start are sound: let stb choose its character map.
  stbtt_fontinfo info{};
  if (!stbtt_InitFont(&info, const_cast<unsigned char*>(font_.data()), 0)) return "no Unicode character map";
  // Glyph 0 is what a code absent from the map resolves to, so it is checked even when the list of
  // codes is empty.
  if (!Cmap(static_cast<size_t>(info.index_map)) || !Glyph(0, 0)) return error_;
  for (char32_t code : codes) {
    uint32_t glyph = 0;
    if (!GlyphOf(code, glyph)) return error_;
    // Metrics proved the loca table long enough only for glyphs below this count.
    if (glyph >= glyphs_)
      return "the character map names glyph " + std::to_string(glyph) + " of " + std::to_string(glyphs_);
    if (!Glyph(glyph, 0)) return error_;
  }
  if (!Kern() || !Gpos()) return error_;
  return {};
}

bool FontChecker::Fail(std::string why) {
  error_ = std::move(why);
  return false;
}

// The position counts from the start of the file, not of the table; the table only gives the
// bounds.
bool FontChecker::Read16(const Table& table, size_t at, uint16_t& out, const char* what) {
  if (!table.Has(at, 2)) return Fail(std::string(what) + " reaches outside its table");
  out = U16(at);
  return true;
}

bool FontChecker::Read32(const Table& table, size_t at, uint32_t& out, const char* what) {
  if (!table.Has(at, 4)) return Fail(std::string(what) + " reaches outside its table");
  out = U32(at);
  return true;
}

bool FontChecker::Directory() {
  if (font_.size() < 12) return Fail("too short for a font");
  const uint32_t version = U32(0);
  if (version != 0x00010000 && std::memcmp(font_.data(), "true", 4) != 0)
    return Fail("not a single TrueType font");
  const size_t tables = U16(4);
  // A 12-byte header and 16 bytes per table: 10 tables need 172 bytes.
  if (12 + 16 * tables > font_.size()) return Fail("the table directory lies outside the file");
  for (size_t i = 0; i < tables; ++i) {
    const size_t record = 12 + 16 * i;
    // Kept in 64 bits, so that the sum of two large 32-bit values cannot wrap round and pass the
    // test below.
    const uint64_t offset = U32(record + 8), length = U32(record + 12);
    if (offset < 12 + 16 * tables || offset + length > font_.size())
      return Fail("the " + std::string(reinterpret_cast<const char*>(&font_[record]), 4) +
                  " table lies outside the file");
  }
  return true;
}

// The first table of that tag, as stb finds it.
FontChecker::Table FontChecker::Find(const char* tag) const {
  const size_t tables = U16(4);
  for (size_t i = 0; i < tables; ++i) {
    const size_t record = 12 + 16 * i;
    if (std::memcmp(&font_[record], tag, 4) == 0)
      return {U32(record + 8), uint64_t{U32(record + 8)} + U32(record + 12)};
  }
  return {};
}

bool FontChecker::Required() {
  struct Need {
    const char* tag;
    Table* table;
    size_t least;  // the bytes stb reads at fixed places
  };
  const Need needs[] = {{"cmap", &cmap_, 4}, {"head", &head_, 54}, {"hhea", &hhea_, 36}, {"hmtx", &hmtx_, 4},
                        {"maxp", &maxp_, 6}, {"loca", &loca_, 4},  {"glyf", &glyf_, 0}};
  for (const Need& need : needs) {
    *need.table = Find(need.tag);
    // Directory refused tables that start inside the directory, so a table that was found cannot
    // end at 0 and an end of 0 means it is absent.
    if (need.table->end == 0) return Fail(std::string("no ") + need.tag + " table (TrueType outlines only)");
    if (need.table->end - need.table->begin < need.least)
      return Fail(std::string("the ") + need.tag + " table is too short");
  }
  // These two are optional: a font without them is not refused here.
  kern_ = Find("kern");
  gpos_ = Find("GPOS");
  // Each map has an 8-byte record after the 4-byte header, so 3 maps need 24 bytes there.
  if (!cmap_.Has(cmap_.begin + 4, 8 * size_t{U16(cmap_.begin + 2)}))
    return Fail("the cmap table lists more maps than it holds");
  return true;
}

bool FontChecker::Metrics() {
  // The fixed positions read in this method need no check of their own, since Required set the
  // least length of each table to cover them.
  glyphs_ = U16(maxp_.begin + 4);
  if (glyphs_ == 0) return Fail("no glyphs");
  const uint16_t locaFormat = U16(head_.begin + 50);
  if (locaFormat > 1) return Fail("unknown glyph index format " + std::to_string(locaFormat));
  longLoca_ = locaFormat == 1;
  // One entry more than there are glyphs, because a glyph's data ends where the next one's starts:
  // 100 glyphs need 101 entries, 202 bytes in the short format or 404 in the long one.
  if (!loca_.Has(loca_.begin, (size_t{glyphs_} + 1) * (longLoca_ ? 4 : 2)))
    return Fail("the loca table is too short for its glyphs");
  // The difference of ascent and descent is what stb divides by to get the scale, so it must not
  // be 0.
  if (S16(hhea_.begin + 4) - S16(hhea_.begin + 6) <= 0) return Fail("the line height is not above 0");
  const size_t longMetrics = U16(hhea_.begin + 34);
  if (longMetrics == 0) return Fail("no horizontal metrics");
  // Glyphs past the long entries share the last advance and store only a 2-byte bearing: 100
  // glyphs with 98 long entries need 392 + 4 = 396 bytes.
  const size_t shortMetrics = longMetrics < glyphs_ ? glyphs_ - longMetrics : 0;
  if (!hmtx_.Has(hmtx_.begin, 4 * longMetrics + 2 * shortMetrics))
    return Fail("the hmtx table is too short for its glyphs");
  return true;
}

bool FontChecker::Cmap(size_t indexMap) {
  indexMap_ = indexMap;
  uint16_t format = 0;
  if (!Read16(cmap_, indexMap, format, "the character map")) return false;
  if (format != 0 && format != 4 && format != 6 && format != 12 && format != 13)
    return Fail("character map format " + std::to_string(format) + " is not read");
  if (format == 12 || format == 13) {
    uint32_t groups = 0;
    if (!Read32(cmap_, indexMap + 12, groups, "the character map")) return false;
    // Checking the whole array once lets GlyphOfGroups read its groups without further checks.
    if (!cmap_.Has(indexMap + 16, uint64_t{groups} * 12))
      return Fail("the character map's groups reach outside its table");
  }
  return true;
}

// stb's look-up of a code, read for read.
bool FontChecker::GlyphOf(char32_t code, uint32_t& glyph) {
  const size_t map = indexMap_;
  const uint16_t format = U16(map);
  glyph = 0;
  if (format == 0) {
    uint16_t bytes = 0;
    if (!Read16(cmap_, map + 2, bytes, "the character map")) return false;
    // The length includes a 6-byte header, so 262 bytes hold codes 0 to 255. The signed type makes
    // a length below 6 negative, which leaves every code outside. A code outside the map is no
    // failure: the glyph stays 0.
    if (static_cast<int64_t>(code) >= int64_t{bytes} - 6) return true;
    if (!cmap_.Has(map + 6 + code, 1)) return Fail("the character map reaches outside its table");
    glyph = U8(map + 6 + code);
    return true;
  }
  if (format == 6) {
    uint16_t first = 0, count = 0, value = 0;
    if (!Read16(cmap_, map + 6, first, "the character map") ||
        !Read16(cmap_, map + 8, count, "the character map"))
      return false;
    // One dense run of codes: with a first code of 32 and a count of 95, code 65 reads entry 33.
    if (code < first || code >= uint32_t{first} + count) return true;
    if (!Read16(cmap_, map + 10 + (code - first) * 2, value, "the character map")) return false;
    glyph = value;
    return true;
  }
  if (format == 4) return GlyphOfSegments(map, code, glyph);
  return GlyphOfGroups(map, format, code, glyph);
}

bool FontChecker::GlyphOfSegments(size_t map, char32_t code, uint32_t& glyph) {
  const char* what = "the character map";
  uint16_t segments = 0, range = 0, selector = 0, shift = 0, end = 0;
  if (!Read16(cmap_, map + 6, segments, what) || !Read16(cmap_, map + 8, range, what) ||
      !Read16(cmap_, map + 10, selector, what) || !Read16(cmap_, map + 12, shift, what))
    return false;
  // The file stores these three doubled, as byte counts.
  segments >>= 1, range >>= 1, shift >>= 1;
  if (code > 0xffff) return true;
  const size_t ends = map + 14;
  size_t search = ends;
  if (!Read16(cmap_, search + shift * 2, end, what)) return false;
  if (code >= end) search += shift * 2;
  search -= 2;
  // With segment ends 10, 20, 30, 40 and 65535, range is 4, selector 2 and shift 1. Code 25 is
  // past 20, so the search starts one entry on, steps back 2 bytes, stays put at 30, moves on at
  // 20, and the final 2 bytes bring it to item 2, whose end is 30. The three values come from the
  // file and need not match the segment count, so each read is checked.
  for (; selector; --selector) {
    range >>= 1;
    if (!Read16(cmap_, search + range * 2, end, what)) return false;
    if (code > end) search += range * 2;
  }
  search += 2;
  const auto item = static_cast<uint16_t>((search - ends) >> 1);
  uint16_t start = 0, last = 0, offset = 0, delta = 0, value = 0;
  // Four arrays of 2 bytes per segment follow each other: ends, starts, deltas and offsets, with 2
  // spare bytes after the ends.
  if (!Read16(cmap_, map + 14 + segments * 2 + 2 + 2 * item, start, what) ||
      !Read16(cmap_, ends + 2 * item, last, what))
    return false;
  if (code < start || code > last) return true;
  const size_t offsets = map + 14 + segments * 6 + 2 + 2 * item;
  if (!Read16(cmap_, offsets, offset, what)) return false;
  if (offset == 0) {
    if (!Read16(cmap_, map + 14 + segments * 4 + 2 + 2 * item, delta, what)) return false;
    // The sum wraps at 16 bits: code 65 with a delta of -29 gives glyph 36.
    glyph = static_cast<uint16_t>(code + static_cast<int16_t>(delta));
    return true;
  }
  // The offset counts from the place where it is itself stored, so it can lead anywhere and the
  // target is checked again.
  if (!Read16(cmap_, offsets + offset + (code - start) * 2, value, what)) return false;
  glyph = value;
  return true;
}

bool FontChecker::GlyphOfGroups(size_t map, uint16_t format, char32_t code, uint32_t& glyph) {
  // Cmap made sure every group lies inside the table.
  int64_t low = 0, high = U32(map + 12);
  while (low < high) {
    const int64_t mid = low + ((high - low) >> 1);
    const size_t group = map + 16 + static_cast<size_t>(mid) * 12;
    const uint32_t first = U32(group), last = U32(group + 4);
    if (code < first) {
      high = mid;
    } else if (code > last) {
      low = mid + 1;
    } else {
      // Format 12 counts glyphs up along the group, format 13 gives the whole group one glyph: for
      // a group from 0x400 with glyph 500, code 0x410 gives 516 or 500.
      glyph = format == 12 ? U32(group + 8) + (code - first) : U32(group + 8);
      return true;
    }
  }
  // No group holds the code: the glyph stays 0 as GlyphOf set it, and that counts as success.
  return true;
}

}  // namespace gfx
