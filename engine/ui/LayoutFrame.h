// The layout space of one UI object: its rectangle in layout units and the map from those units to screen
// pixels (a scale and an offset per axis). A root canvas starts the chain with the screen in canvas units;
// each object below places its rectangle inside its parent's and scales its own space around its pivot by
// its transform's local scale, so a panel scaled to 0.9 shrinks with everything on it. An object with a
// UISafeArea fills the part of the screen clear of notches and rounded corners instead of using its UIRect.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class Canvas;
class GameObject;
struct UIParts;

struct LayoutFrame {
  ScreenRect rect;
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  bool inCanvas = false;
  ScreenRect safeArea;  // pixels

  Vec2 ToScreen(Vec2 p) const { return offset + scale * p; }
  Vec2 FromScreen(Vec2 p) const { return (p - offset) / scale; }
  // In pixels; a mirrored scale still gives min below max.
  ScreenRect ToScreen(const ScreenRect& r) const;
  // How many pixels a canvas unit covers here, for sizes that do not stretch (fonts, corner radii).
  float UnitPixels() const;

  // Outside any canvas: the screen in pixels.
  static LayoutFrame Screen(Vec2 screenSize, const ScreenRect& safeArea);
  static LayoutFrame Root(const Canvas& canvas, Vec2 screenSize, const ScreenRect& safeArea);
  // The frame of `child`, one of the objects under the object of this frame, whose UI components are
  // `parts` (without a UIRect it fills this frame's rectangle).
  LayoutFrame Child(const GameObject& child, const UIParts& parts) const;
  // The frame of any object, from the root canvas above it and the screen size of its scene.
  static LayoutFrame Of(const GameObject& object);
};

}  // namespace engine
