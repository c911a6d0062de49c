// What a pointer handler is told: which finger or mouse, where it is, and how far it moved since the
// previous drag event of the same press, all in screen pixels (origin top-left, y down).
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
};

}  // namespace engine
