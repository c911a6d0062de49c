// An axis-aligned rectangle in screen pixels, origin at the top-left corner, y down.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct ScreenRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // The left and top edges are inside, the right and bottom edges are not.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace engine
