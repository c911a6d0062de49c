// The check behind CheckFont, one step per file: the table directory and metrics (FontCheck.cpp), the
// glyph outlines (FontGlyphCheck.cpp) and the kerning tables (FontKerningCheck.cpp). Each step reads the
// font the way stb_truetype will, with every read bounded by the table it belongs to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace gfx {

class FontChecker {
 public:
  explicit FontChecker(std::span<const unsigned char> font) : font_(font) {}

  // Empty when stb_truetype can read the font for these codes; otherwise what is wrong.
  std::string Run(std::span<const char32_t> codes);

 private:
  // Counts are worked out in 64 bits: a product of two counts from the file may pass 32.
  struct Table {
    uint64_t begin = 0, end = 0;  // bytes of the file; end == 0 when the font has no such table
    bool Has(uint64_t at, uint64_t size) const { return at >= begin && at <= end && size <= end - at; }
  };
  static constexpr int kMaxCompositeDepth = 8;
  static constexpr size_t kMaxGlyphPoints = 1 << 16;

  bool Fail(std::string why);
  uint8_t U8(size_t at) const { return font_[at]; }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(font_[at] << 8 | font_[at + 1]); }
  int16_t S16(size_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(size_t at) const { return static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2); }
  // Reads of `size` bytes at `at`, failing with `what` when they leave the table.
  bool Read16(const Table& table, size_t at, uint16_t& out, const char* what);
  bool Read32(const Table& table, size_t at, uint32_t& out, const char* what);

  // FontCheck.cpp
  bool Directory();
  Table Find(const char* tag) const;
  bool Required();
  bool Metrics();
  bool Cmap(size_t indexMap);
  bool GlyphOf(char32_t code, uint32_t& glyph);
  bool GlyphOfSegments(size_t indexMap, char32_t code, uint32_t& glyph);
  bool GlyphOfGroups(size_t indexMap, uint16_t format, char32_t code, uint32_t& glyph);
  // FontGlyphCheck.cpp
  bool Glyph(uint32_t glyph, int depth);
  bool SimpleGlyph(uint32_t glyph, const Table& data, int contours);
  bool Coordinates(const Table& data, size_t& at, std::span<const uint8_t> flags, int axis, int low,
                   int high);
  bool CompositeGlyph(const Table& data, int depth);
  // FontKerningCheck.cpp
  bool Kern();
  bool Gpos();
  bool PairLookup(const Table& gpos, size_t lookup);
  bool PairSubtable(const Table& gpos, size_t subtable);
  bool Coverage(const Table& gpos, size_t coverage, int64_t& largestIndex);
  bool ClassDef(const Table& gpos, size_t classDef);

  std::span<const unsigned char> font_;
  std::string error_;
  Table cmap_, head_, hhea_, hmtx_, maxp_, loca_, glyf_, kern_, gpos_;
  size_t indexMap_ = 0;
  uint32_t glyphs_ = 0;
  bool longLoca_ = false;
  size_t points_ = 0;  // of the glyph being checked, its parts' included
};

}  // namespace gfx
