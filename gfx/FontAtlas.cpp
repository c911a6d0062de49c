/*
 * Bakes a font's glyphs into one coverage image and answers look-ups from it. LoadFile reads the
 * bytes and passes them to LoadMemory, which checks them, opens them with stb_truetype and tries
 * Bake at falling sizes until the glyphs fit. Bake stores the glyphs in the order of kRanges, and
 * Find relies on that order to turn a code into an index. Kerning goes back to the font itself, so
 * its bytes are kept after the bake.
 */
#include "gfx/FontAtlas.h"

#include <array>

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include "engine/core/WholeFile.h"
#include "gfx/FontCheck.h"

namespace gfx {
namespace {

struct Range {
  char32_t first;
  int count;
};

// Printable ASCII, Latin-1 and the basic Cyrillic block, stored in this order in glyphs_.
constexpr std::array<Range, 3> kRanges{{{32, 95}, {160, 96}, {0x400, 96}}};
constexpr int kAtlasSize = 1024;
// Tried from the largest down; the first size at which everything fits is kept.
constexpr std::array<float, 3> kBakeSizes{64, 48, 32};
// Must lie in the first range, because Find works out its index from the start of that range.
constexpr char32_t kMissing = '?';

// Every code the atlas asks the font about: the baked ones (a missing glyph draws as '?').
std::vector<char32_t> BakedCodes() {
  std::vector<char32_t> codes;
  for (const Range& r : kRanges)
    for (int i = 0; i < r.count; ++i) codes.push_back(r.first + static_cast<char32_t>(i));
  return codes;
}

bool IsBaked(char32_t code) {
  for (const Range& r : kRanges)
    if (code >= r.first && code < r.first + static_cast<char32_t>(r.count)) return true;
  return false;
}

}  // namespace

// The info points into data, so the two live and die together and data must not be changed once
// the info is set up.
struct FontAtlas::Font {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

// Defined here because destroying the unique_ptr needs the complete Font type.
FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;

bool FontAtlas::LoadFile(const std::string& path, std::string* error) {
  std::vector<unsigned char> bytes;
  if (engine::ReadWholeFile(path, bytes) != engine::FileRead::Read) {
    if (error) *error = "cannot open font file " + path;
    return false;
  }
  if (!LoadMemory(std::move(bytes), error)) {
    if (error) *error = path + ": " + *error;
    return false;
  }
  return true;
}

bool FontAtlas::LoadMemory(std::vector<unsigned char> fontData, std::string* error) {
  // Cleared first, so that every failing return leaves Loaded() false and Kerning at 0.
  loaded_ = false;
  auto font = std::make_unique<Font>();
  font->data = std::move(fontData);
  // stb_truetype trusts the file: it reads only what the check found sound.
  if (std::string why = CheckFont(font->data, BakedCodes()); !why.empty()) {
    if (error) *error = "not a TrueType font that can be read safely: " + why;
    return false;
  }
  if (!stbtt_InitFont(&font->info, font->data.data(), 0)) {
    if (error) *error = "not a TrueType font";
    return false;
  }
  // Bake reads font_, so it is set before the first try. Moving the pointer does not move the
  // Font, and the info's pointer into data stays valid.
  font_ = std::move(font);
  for (float size : kBakeSizes) {
    if (Bake(size)) {
      loaded_ = true;
      return true;
    }
  }
  if (error) *error = "glyphs do not fit the atlas";
  return false;
}

bool FontAtlas::Bake(float size) {
  width_ = height_ = kAtlasSize;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  std::vector<stbtt_packedchar> packed;
  // Brought to full size before the ranges take pointers into it; growing it later could move the
  // storage under them.
  for (const Range& r : kRanges) packed.resize(packed.size() + static_cast<std::size_t>(r.count));
  std::vector<stbtt_pack_range> ranges;
  std::size_t start = 0;
  for (const Range& r : kRanges) {
    stbtt_pack_range range{};
    range.font_size = size;
    range.first_unicode_codepoint_in_range = static_cast<int>(r.first);
    range.num_chars = r.count;
    range.chardata_for_range = packed.data() + start;
    ranges.push_back(range);
    start += static_cast<std::size_t>(r.count);
  }
  stbtt_pack_context context;
  // A stride of 0 means tightly packed rows, and 2 pixels are left between glyphs.
  if (!stbtt_PackBegin(&context, pixels_.data(), width_, height_, 0, 2, nullptr)) return false;
  const int ok =
      stbtt_PackFontRanges(&context, font_->data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
  stbtt_PackEnd(&context);
  // The result is 0 when some glyph found no room; the glyphs and metrics below are replaced only
  // after a full fit.
  if (!ok) return false;

  glyphs_.clear();
  for (const stbtt_packedchar& c : packed) {
    Glyph g;
    g.u0 = c.x0 / static_cast<float>(width_);
    g.v0 = c.y0 / static_cast<float>(height_);
    g.u1 = c.x1 / static_cast<float>(width_);
    g.v1 = c.y1 / static_cast<float>(height_);
    g.x0 = c.xoff;
    g.y0 = c.yoff;
    g.x1 = c.xoff2;
    g.y1 = c.yoff2;
    g.advance = c.xadvance;
    glyphs_.push_back(g);
  }
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &lineGap);
  // The scale maps ascent minus descent to the bake size: 1900 and -500 units at size 48 give 48 /
  // 2400 = 0.02, so the ascent becomes 38 pixels and the descent -10.
  scale_ = stbtt_ScaleForPixelHeight(&font_->info, size);
  bakeSize_ = size;
  ascent_ = ascent * scale_;
  descent_ = descent * scale_;
  lineGap_ = lineGap * scale_;
  return true;
}

const Glyph& FontAtlas::Find(char32_t code) const {
  if (glyphs_.empty()) return blank_;
  std::size_t offset = 0;
  for (const Range& r : kRanges) {
    if (code >= r.first && code < r.first + static_cast<char32_t>(r.count)) {
      // The offset counts the glyphs of the ranges before: 'A' is 65 - 32 = 33, and 0x410 is 95 +
      // 96 + 16 = 207.
      return glyphs_[offset + (code - r.first)];
    }
    offset += static_cast<std::size_t>(r.count);
  }
  return glyphs_[kMissing - kRanges[0].first];
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
  if (!loaded_) return 0;
  // Only baked codes were checked; any other draws as '?' and kerns as it.
  if (!IsBaked(left)) left = kMissing;
  if (!IsBaked(right)) right = kMissing;
  return stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left), static_cast<int>(right)) *
         scale_;
}

}  // namespace gfx
