// The UI of one scene: the screen size, the enabled canvases, pointer input and the draw list. The apps feed
// it pointer events in screen pixels (origin top-left, y down) between frames, one path for mouse and touch;
// clicks and drag events reach the game at once, inside these calls. Reach it with scene.System<UISystem>().
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/time/FrameSystem.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UICollector.h"
#include "engine/ui/UIDrawItem.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;

class UISystem final : public FrameSystem {
 public:
  bool TakesPart(FramePhase) const override { return false; }
  static inline const Vec2 kDefaultScreenSize{540, 960};

  explicit UISystem(Scene& scene);

  // A size below one pixel is taken as one pixel.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  Vec2 ScreenSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The insets, in pixels, of the screen's edges that notches and rounded corners hide; objects with a
  // UISafeArea keep clear of them.
  void SetSafeAreaInsets(float left, float top, float right, float bottom);
  ScreenRect SafeArea() const;

  void PointerDown(int pointerId, float x, float y);
  void PointerMove(int pointerId, float x, float y);
  void PointerUp(int pointerId, float x, float y);
  // Ends every press without a click, e.g. when the page is hidden mid-touch.
  void CancelPointers();
  // A press and a release at one point.
  void Tap(float x, float y);
  bool IsPointerDown(int pointerId) const { return router_.IsDown(pointerId); }

  // What the canvases show now, in draw order.
  const std::vector<UIDrawItem>& DrawList();
  // The object of the topmost graphic that takes the pointer at this point; none if nothing does.
  GameObject* HitTest(float x, float y);

 private:
  friend class Canvas;
  static constexpr int kTapPointer = -1;

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  void Refresh();

  int width_;
  int height_;
  Vec2 insetMin_{0, 0};
  Vec2 insetMax_{0, 0};
  std::vector<Canvas*> canvases_;
  UICollector collector_;
  PointerRouter router_;
};

}  // namespace engine
