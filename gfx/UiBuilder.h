#pragma once

#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "gfx/FrameData.h"
#include "gfx/TextLayout.h"

namespace gfx {

// Turns rectangles and texts into UI vertices (four per quad) for the UI pass.
class UiBuilder {
 public:
  explicit UiBuilder(const TextLayout& layout) : layout_(layout) {}

  // A rectangle in pixels (y down) with rounded corners of radius pixels.
  void Rect(std::vector<UiVertex>& out, glm::vec2 min, glm::vec2 max, glm::vec4 color, float radius) const;
  // Text in pixels, aligned inside box.
  void Text(std::vector<UiVertex>& out, std::string_view text, float size, const TextBox& box, HAlign h,
            VAlign v, glm::vec4 color);
  // Text standing in the world: placement maps the text plane (x right, y up, units) to the world, and
  // the text is aligned around the plane's origin; height is the font size in world units.
  void WorldText(std::vector<UiVertex>& out, const glm::mat4& placement, std::string_view text, float height,
                 HAlign h, VAlign v, glm::vec4 color);

 private:
  const TextLayout& layout_;
  std::vector<GlyphQuad> glyphs_;
};

}  // namespace gfx
