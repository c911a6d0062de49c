// One element of the draw list: what the renderer draws, in pixels from the top-left corner of the screen.
// The colour's alpha already carries the alpha of the groups above the element. A text item's view points
// into its UIText and holds until that text changes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextAlign.h"

namespace engine {

class UIGraphic;

enum class UIDrawKind : uint8_t { Image, Text };

struct UIDrawItem {
  UIDrawKind kind = UIDrawKind::Image;
  ScreenRect rect;
  Color color;
  float cornerRadius = 0;  // pixels, images only
  std::string_view text;
  float fontSize = 0;  // pixels: the height of a line
  HorizontalAlign hAlign = HorizontalAlign::Center;
  VerticalAlign vAlign = VerticalAlign::Middle;
  bool bold = false;
  const UIGraphic* graphic = nullptr;
};

}  // namespace engine
