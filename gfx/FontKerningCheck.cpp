/*
 * Follows the offsets from the font's kerning tables down to the pair values, testing each range
 * before it is used. Gpos goes through the lookup list to PairLookup and on to PairSubtable, which
 * calls Coverage and, for class pairs, ClassDef; each offset counts from the start of the table
 * that holds it. Kinds of table that are not used for kerning return true early, so false means
 * that a read would leave its table.
 */
#include <algorithm>

#include "gfx/FontChecker.h"

namespace gfx {

namespace {
constexpr const char* kGpos = "the GPOS table";
}  // namespace

// stb reads the first kern subtable only, when it is horizontal, as a sorted list of pairs.
bool FontChecker::Kern() {
  if (kern_.end == 0 || gpos_.end != 0) return true;  // stb prefers GPOS when both are there
  uint16_t tables = 0, coverage = 0, pairs = 0;
  if (!Read16(kern_, kern_.begin + 2, tables, "the kern table")) return false;
  if (tables < 1) return true;
  if (!Read16(kern_, kern_.begin + 8, coverage, "the kern table")) return false;
  if (coverage != 1) return true;
  if (!Read16(kern_, kern_.begin + 10, pairs, "the kern table")) return false;
  // Pairs start at byte 18 and take 6 bytes each: 100 pairs need bytes 18 to 617.
  if (!kern_.Has(kern_.begin + 18, 6 * size_t{pairs})) return Fail("the kern table's pairs reach outside it");
  return true;
}

// Every lookup stb may read for pair kerning, whatever the pair.
bool FontChecker::Gpos() {
  if (gpos_.end == 0) return true;
  uint16_t major = 0, minor = 0, listOffset = 0, lookups = 0;
  if (!Read16(gpos_, gpos_.begin, major, kGpos) || !Read16(gpos_, gpos_.begin + 2, minor, kGpos))
    return false;
  if (major != 1 || minor != 0) return true;
  if (!Read16(gpos_, gpos_.begin + 8, listOffset, kGpos)) return false;
  const size_t list = gpos_.begin + listOffset;
  if (!Read16(gpos_, list, lookups, kGpos)) return false;
  for (size_t i = 0; i < lookups; ++i) {
    uint16_t offset = 0;
    if (!Read16(gpos_, list + 2 + 2 * i, offset, kGpos) || !PairLookup(gpos_, list + offset)) return false;
  }
  return true;
}

// The subtable count is read before the type is tested, as stb does, so a lookup of another type
// must still hold its first 6 bytes.
bool FontChecker::PairLookup(const Table& gpos, size_t lookup) {
  uint16_t type = 0, subtables = 0;
  if (!Read16(gpos, lookup, type, kGpos) || !Read16(gpos, lookup + 4, subtables, kGpos)) return false;
  if (type != 2) return true;
  for (size_t i = 0; i < subtables; ++i) {
    uint16_t offset = 0;
    if (!Read16(gpos, lookup + 6 + 2 * i, offset, kGpos) || !PairSubtable(gpos, lookup + offset))
      return false;
  }
  return true;
}

// Checks one subtable for whatever pair is asked. Coverage comes before the format test because
// stb looks the first glyph up there before it turns to the format.
bool FontChecker::PairSubtable(const Table& gpos, size_t table) {
  uint16_t format = 0, coverage = 0, first = 0, second = 0;
  if (!Read16(gpos, table, format, kGpos) || !Read16(gpos, table + 2, coverage, kGpos)) return false;
  int64_t largest = -1;
  if (!Coverage(gpos, table + coverage, largest)) return false;
  if (format != 1 && format != 2) return true;
  if (!Read16(gpos, table + 4, first, kGpos) || !Read16(gpos, table + 6, second, kGpos)) return false;
  // The sizes below count one 2-byte value per pair, which holds for this combination only.
  if (first != 4 || second != 0) return true;
  if (format == 1) {
    // stb reads a pair set's offset and count for any covered glyph, before comparing with the set count.
    uint16_t sets = 0;
    if (!Read16(gpos, table + 8, sets, kGpos)) return false;
    // largest is the highest index Coverage can give: 2 means offsets at bytes 10, 12 and 14, and
    // -1 skips the loop.
    for (int64_t i = 0; i <= largest; ++i) {
      uint16_t offset = 0, pairs = 0;
      if (!Read16(gpos, table + 10 + 2 * static_cast<size_t>(i), offset, kGpos) ||
          !Read16(gpos, table + offset, pairs, kGpos))
        return false;
      if (i < sets && !gpos.Has(table + offset + 2, 4 * size_t{pairs}))
        return Fail("a GPOS pair set reaches outside its table");
    }
    return true;
  }
  uint16_t class1 = 0, class2 = 0, classes1 = 0, classes2 = 0;
  if (!Read16(gpos, table + 8, class1, kGpos) || !Read16(gpos, table + 10, class2, kGpos) ||
      !Read16(gpos, table + 12, classes1, kGpos) || !Read16(gpos, table + 14, classes2, kGpos))
    return false;
  if (!ClassDef(gpos, table + class1) || !ClassDef(gpos, table + class2)) return false;
  // The uint64_t factor comes first so that the whole product is 64-bit: 65535 * 65535 * 2 is
  // 8589672450. With 3 by 4 classes, 24 bytes are needed.
  if (!gpos.Has(table + 16, uint64_t{2} * classes1 * classes2))
    return Fail("a GPOS class table reaches outside it");
  return true;
}

// The coverage table's reads, and the largest index it can give (-1 for none).
bool FontChecker::Coverage(const Table& gpos, size_t coverage, int64_t& largest) {
  uint16_t format = 0, count = 0;
  if (!Read16(gpos, coverage, format, kGpos)) return false;
  if (format != 1 && format != 2) return true;  // stb covers nothing then
  if (!Read16(gpos, coverage + 2, count, kGpos)) return false;
  if (!gpos.Has(coverage + 4, size_t{count} * (format == 1 ? 2 : 6)))
    return Fail("a GPOS coverage table reaches outside it");
  if (format == 1) largest = int64_t{count} - 1;
  // A range's last glyph has its highest index: glyphs 10 to 14 starting at index 3 give 3 + 14 -
  // 10 = 7. A range that runs backwards holds no glyph and is skipped.
  for (size_t i = 0; format == 2 && i < count; ++i) {
    const size_t range = coverage + 4 + 6 * i;
    if (U16(range) <= U16(range + 2))
      largest = std::max<int64_t>(largest, int64_t{U16(range + 4)} + U16(range + 2) - U16(range));
  }
  return true;
}

// Format 1 has 2-byte entries after a 6-byte head, format 2 has 6-byte ranges after a 4-byte head.
// Any other format passes with only its format field read.
bool FontChecker::ClassDef(const Table& gpos, size_t classDef) {
  uint16_t format = 0, count = 0;
  if (!Read16(gpos, classDef, format, kGpos)) return false;
  if (format == 1) {
    if (!Read16(gpos, classDef + 4, count, kGpos)) return false;
    if (!gpos.Has(classDef + 6, 2 * size_t{count})) return Fail("a GPOS class table reaches outside it");
  } else if (format == 2) {
    if (!Read16(gpos, classDef + 2, count, kGpos)) return false;
    if (!gpos.Has(classDef + 4, 6 * size_t{count})) return Fail("a GPOS class table reaches outside it");
  }
  return true;
}

}  // namespace gfx
