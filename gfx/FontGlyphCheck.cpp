/*
 * Walks a glyph's bytes in the order stb_truetype reads them and stops at the first read that
 * would leave them. Glyph finds the byte range through loca and goes by the contour count: above
 * zero leads to SimpleGlyph, which hands each axis to Coordinates, below zero to CompositeGlyph,
 * which calls Glyph again for its parts. The depth passed down ends parts that refer to each
 * other. points_ adds up the whole tree of parts, so a check must start at depth 0, where it is
 * reset.
 */
#include <vector>

#include "gfx/FontChecker.h"

namespace gfx {

namespace {

constexpr uint8_t kOnCurve = 1, kShortX = 2, kShortY = 4, kRepeat = 8, kSameX = 16, kSameY = 32;
constexpr uint16_t kWordArgs = 1, kXYValues = 2, kScale = 8, kMoreParts = 32, kXYScale = 64, kTwoByTwo = 128;

}  // namespace

// A glyph as stb_truetype reads it: its place from loca, its header, then its outline or its parts.
bool FontChecker::Glyph(uint32_t glyph, int depth) {
  if (depth == 0) points_ = 0;
  if (glyph >= glyphs_) return true;  // stb draws nothing for it
  // These reads are not bounded here: loca must already be known to hold glyphs_ + 1 entries, as a
  // glyph ends where the next one starts. Short entries hold half the offset, so 50 means byte
  // 100.
  const size_t entry = loca_.begin + glyph * (longLoca_ ? 4 : 2);
  const size_t first = longLoca_ ? U32(entry) : size_t{U16(entry)} * 2;
  const size_t next = longLoca_ ? U32(entry + 4) : size_t{U16(entry + 2)} * 2;
  const std::string name = "glyph " + std::to_string(glyph);
  if (first == next) return true;
  if (first > next || next > glyf_.end - glyf_.begin) return Fail(name + " lies outside the glyf table");
  const Table data{glyf_.begin + first, glyf_.begin + next};
  if (!data.Has(data.begin, 10)) return Fail(name + " is too short for its header");
  const int contours = S16(data.begin);
  if (S16(data.begin + 2) > S16(data.begin + 6) || S16(data.begin + 4) > S16(data.begin + 8))
    return Fail(name + " has a box with no inside");
  if (contours > 0) return SimpleGlyph(glyph, data, contours);
  if (contours == 0) return true;
  if (depth >= kMaxCompositeDepth) return Fail(name + ": its parts nest too deep (or refer to each other)");
  return CompositeGlyph(data, depth);
}

bool FontChecker::SimpleGlyph(uint32_t glyph, const Table& data, int contours) {
  const std::string name = "glyph " + std::to_string(glyph);
  const size_t ends = data.begin + 10;
  if (!data.Has(ends, 2 * size_t(contours) + 2)) return Fail(name + " is too short for its contours");
  int last = -1;
  for (int i = 0; i < contours; ++i) {
    const int end = U16(ends + 2 * i);
    if (end <= last) return Fail(name + ": its contours do not end in order");
    last = end;
  }
  const size_t count = size_t(last) + 1;
  points_ += count + 2 * size_t(contours);
  if (points_ > kMaxGlyphPoints) return Fail(name + " has too many points");
  // Steps over the instructions, whose length follows the contour ends. The result may lie past
  // the glyph; the first flag's test catches that, and there is a first flag because count is at
  // least 1.
  size_t at = ends + 2 * size_t(contours) + 2 + U16(ends + 2 * size_t(contours));
  std::vector<uint8_t> flags(count);
  uint8_t flag = 0, repeat = 0;
  for (size_t i = 0; i < count; ++i) {
    if (repeat == 0) {
      if (!data.Has(at, 1)) return Fail(name + ": its points reach outside it");
      flag = U8(at++);
      if (flag & kRepeat) {
        if (!data.Has(at, 1)) return Fail(name + ": its points reach outside it");
        // The flag serves this many further points: flag 9 followed by 3 covers four points.
        repeat = U8(at++);
      }
    } else {
      --repeat;
    }
    flags[i] = flag;
  }
  // stb reads the point after a contour's first point when that one is off the curve.
  if (!(flags[count - 1] & kOnCurve) &&
      (contours == 1 ? count == 1 : U16(ends + 2 * (contours - 2)) + 2 == int(count)))
    return Fail(name + ": its last contour is a single point off the curve");
  // x must come first: its call moves `at` on to where the y bytes start.
  return Coordinates(data, at, flags, 0, S16(data.begin + 2), S16(data.begin + 6)) &&
         Coordinates(data, at, flags, 1, S16(data.begin + 4), S16(data.begin + 8));
}

// One axis of a simple glyph's points; each must lie inside the glyph's box.
bool FontChecker::Coordinates(const Table& data, size_t& at, std::span<const uint8_t> flags, int axis,
                              int low, int high) {
  const uint8_t shortFlag = axis == 0 ? kShortX : kShortY, sameFlag = axis == 0 ? kSameX : kSameY;
  int value = 0;
  for (uint8_t flag : flags) {
    // For a one-byte step the same flag is the sign: byte 5 gives +5 with it, -5 without.
    // Otherwise it means no bytes and no change.
    if (flag & shortFlag) {
      if (!data.Has(at, 1)) return Fail("a glyph's points reach outside it");
      const int step = U8(at++);
      value += (flag & sameFlag) ? step : -step;
    } else if (!(flag & sameFlag)) {
      if (!data.Has(at, 2)) return Fail("a glyph's points reach outside it");
      value += S16(at);
      at += 2;
    }
    // Wrapping each sum to 16 bits keeps the adding from overflowing, however many points there
    // are.
    value = static_cast<int16_t>(value);
    if (value < low || value > high) return Fail("a glyph has a point outside its box");
  }
  return true;
}

bool FontChecker::CompositeGlyph(const Table& data, int depth) {
  size_t at = data.begin + 10;
  for (bool more = true; more;) {
    if (!data.Has(at, 4)) return Fail("a glyph's parts reach outside it");
    const uint16_t flags = U16(at), part = U16(at + 2);
    at += 4;
    if (!(flags & kXYValues)) return Fail("a glyph places its parts by points, which is not read");
    // Offsets and scale are stepped over, not read, so one test after them is enough. Flags 35 (1
    // + 2 + 32) take 4 + 4 bytes, and another part follows.
    at += (flags & kWordArgs) ? 4 : 2;
    if (flags & kScale)
      at += 2;
    else if (flags & kXYScale)
      at += 4;
    else if (flags & kTwoByTwo)
      at += 8;
    if (at > data.end) return Fail("a glyph's parts reach outside it");
    if (!Glyph(part, depth + 1)) return false;
    more = flags & kMoreParts;
  }
  return true;
}

}  // namespace gfx
