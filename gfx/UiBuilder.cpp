/*
 * Appends rectangles and glyphs as quads in one vertex format, so the order of calls is the order
 * in the caller's list. The w of a vertex's shape tells the shader which kind it is. Both text
 * methods go through one shared glyph list that they clear first, so calls on one builder must not
 * overlap.
 */
#include "gfx/UiBuilder.h"

#include <algorithm>

namespace gfx {
namespace {

// World texts are laid out at this pixel size and scaled down to their height.
constexpr float kWorldLayoutSize = 64;

void AddQuad(std::vector<UiVertex>& out, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4],
             glm::vec4 color, glm::vec4 shape) {
  for (int i = 0; i < 4; ++i) out.push_back({corners[i], uvs[i], color, shape});
}

}  // namespace

void UiBuilder::Rect(std::vector<UiVertex>& out, glm::vec2 min, glm::vec2 max, glm::vec4 color,
                     float radius) const {
  const glm::vec2 half = (max - min) * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  // The radius is held to the shorter half side: a 100 by 20 rectangle with radius 30 gets 10,
  // which makes its ends half circles.
  const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const glm::vec4 shape(half, r, 1);
  AddQuad(out, {{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}, {min.x, max.y, 0}},
          {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, color, shape);
}

void UiBuilder::Text(std::vector<UiVertex>& out, std::string_view text, float size, const TextBox& box,
                     HAlign h, VAlign v, glm::vec4 color) {
  glyphs_.clear();
  layout_.Layout(text, size, box, h, v, glyphs_);
  // The zero shape makes the shader read its alpha from the atlas instead of computing a
  // rectangle.
  for (const GlyphQuad& g : glyphs_) {
    AddQuad(out, {{g.min.x, g.min.y, 0}, {g.max.x, g.min.y, 0}, {g.max.x, g.max.y, 0}, {g.min.x, g.max.y, 0}},
            {{g.uvMin.x, g.uvMin.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMin.x, g.uvMax.y}},
            color, glm::vec4(0));
  }
}

void UiBuilder::WorldText(std::vector<UiVertex>& out, const glm::mat4& placement, std::string_view text,
                          float height, HAlign h, VAlign v, glm::vec4 color) {
  glyphs_.clear();
  // The box has no size, so alignment works around the origin: centred text reaches equally far to
  // both sides.
  layout_.Layout(text, kWorldLayoutSize, TextBox{}, h, v, glyphs_);
  const float scale = height / kWorldLayoutSize;
  const auto world = [&](float x, float y) {
    // Layout's y runs down and the plane's runs up, hence the minus. With height 0.5 the scale is
    // 1/128, so a corner at (64, 32) lands at (0.5, -0.25) on the plane.
    return glm::vec3(placement * glm::vec4(x * scale, -y * scale, 0, 1));
  };
  for (const GlyphQuad& g : glyphs_) {
    AddQuad(
        out,
        {world(g.min.x, g.min.y), world(g.max.x, g.min.y), world(g.max.x, g.max.y), world(g.min.x, g.max.y)},
        {{g.uvMin.x, g.uvMin.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMin.x, g.uvMax.y}},
        color, glm::vec4(0));
  }
}

}  // namespace gfx
