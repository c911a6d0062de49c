#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "gfx/FontAtlas.h"

namespace gfx {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A box in pixels, y down from the top-left corner.
struct TextBox {
  float x = 0, y = 0, width = 0, height = 0;
};

struct GlyphQuad {
  glm::vec2 min, max;      // pixels, y down
  glm::vec2 uvMin, uvMax;  // atlas coordinates
};

// Places text from a font atlas: size is the font's pixel height, lines break at '\n'.
class TextLayout {
 public:
  explicit TextLayout(const FontAtlas& atlas) : atlas_(atlas) {}

  float LineHeight(float size) const;
  // The width of the widest line and the height of the block.
  glm::vec2 Measure(std::string_view text, float size) const;
  // Appends one quad per visible glyph, aligned inside box.
  void Layout(std::string_view text, float size, const TextBox& box, HAlign h, VAlign v,
              std::vector<GlyphQuad>& out) const;

 private:
  float Scale(float size) const;
  float LineWidth(std::string_view line, float size) const;
  float BlockHeight(int lines, float size) const;

  const FontAtlas& atlas_;
};

}  // namespace gfx
