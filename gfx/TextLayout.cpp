/*
 * Measures and places text by walking its lines and codepoints with the atlas's metrics, scaled
 * from the bake size to the wanted size. Measure and Layout share the line splitting and the
 * height and width helpers, so a measured size agrees with the laid out one. Layout walks the text
 * twice, because vertical alignment needs the line count before the first glyph is placed.
 */
#include "gfx/TextLayout.h"

#include <algorithm>

#include "gfx/Utf8.h"

namespace gfx {
namespace {

// Calls visit(line) for each '\n'-separated line, without copying.
template <typename Visit>
int ForEachLine(std::string_view text, Visit visit) {
  int count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    ++count;
    // Text without a '\n', even empty text, is one line, and a trailing '\n' adds an empty one:
    // "a\n" counts 2.
    if (end == std::string_view::npos) return count;
    start = end + 1;
  }
}

}  // namespace

float TextLayout::Scale(float size) const {
  // An atlas without a bake size gives scale 0, so sizes come out as 0 instead of dividing by
  // zero.
  return atlas_.BakeSize() > 0 ? size / atlas_.BakeSize() : 0;
}

float TextLayout::LineHeight(float size) const {
  return (atlas_.Ascent() - atlas_.Descent() + atlas_.LineGap()) * Scale(size);
}

float TextLayout::BlockHeight(int lines, float size) const {
  // The line gap counts only between lines. With ascent 50, descent -14, gap 6 and scale 1, two
  // lines take 70 + 64 = 134.
  return (lines - 1) * LineHeight(size) + (atlas_.Ascent() - atlas_.Descent()) * Scale(size);
}

float TextLayout::LineWidth(std::string_view line, float size) const {
  float width = 0;
  char32_t previous = 0;
  for (std::size_t i = 0; i < line.size();) {
    // The loop has no step of its own; it relies on NextCodepoint moving i forward.
    const char32_t code = NextCodepoint(line, i);
    if (previous) width += atlas_.Kerning(previous, code);
    width += atlas_.Find(code).advance;
    previous = code;
  }
  return width * Scale(size);
}

glm::vec2 TextLayout::Measure(std::string_view text, float size) const {
  float width = 0;
  const int lines =
      ForEachLine(text, [&](std::string_view line) { width = std::max(width, LineWidth(line, size)); });
  return {width, BlockHeight(lines, size)};
}

void TextLayout::Layout(std::string_view text, float size, const TextBox& box, HAlign h, VAlign v,
                        std::vector<GlyphQuad>& out) const {
  if (!atlas_.Loaded()) return;
  const float scale = Scale(size);
  const int lines = ForEachLine(text, [](std::string_view) {});
  const float block = BlockHeight(lines, size);
  float top = box.y;
  // A block of 40 in a box of 100 starts 30 below the box's top. A block taller than the box
  // sticks out evenly at both ends.
  if (v == VAlign::Middle) top += (box.height - block) * 0.5f;
  if (v == VAlign::Bottom) top += box.height - block;
  float baseline = top + atlas_.Ascent() * scale;

  ForEachLine(text, [&](std::string_view line) {
    const float width = LineWidth(line, size);
    float pen = box.x;
    if (h == HAlign::Center) pen += (box.width - width) * 0.5f;
    if (h == HAlign::Right) pen += box.width - width;
    char32_t previous = 0;
    for (std::size_t i = 0; i < line.size();) {
      const char32_t code = NextCodepoint(line, i);
      if (previous) pen += atlas_.Kerning(previous, code) * scale;
      const Glyph& g = atlas_.Find(code);
      // A glyph without area gets no quad but still moves the pen and takes part in kerning.
      if (g.x1 > g.x0 && g.y1 > g.y0) {
        out.push_back({{pen + g.x0 * scale, baseline + g.y0 * scale},
                       {pen + g.x1 * scale, baseline + g.y1 * scale},
                       {g.u0, g.v0},
                       {g.u1, g.v1}});
      }
      pen += g.advance * scale;
      previous = code;
    }
    baseline += LineHeight(size);
  });
}

}  // namespace gfx
