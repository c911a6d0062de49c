// Turns presses, moves and releases of pointers (fingers or the mouse) into button clicks and drag events.
//
// A press looks at the topmost hit item under the pointer. From its object up, the first object with an
// enabled button takes the press (if that button or a group above it is not interactable, the press is
// caught and goes nowhere); separately, the first object with an enabled DragHandler component gets the
// drag events of this press, wherever the pointer goes. A release clicks the pressed button only if the
// topmost hit under the release point leads to the same button again. Each pointer id is its own press;
// a press of an id that is already down ends the earlier one without a click.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/DragHandlerTypes.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UICollector.h"

namespace engine {

class GameObject;
class UIButton;

class PointerRouter {
 public:
  static constexpr int kMaxPointers = 10;

  void Down(int pointerId, Vec2 position, const std::vector<UIHitItem>& hits);
  // A drag event to the press's handlers if the pointer moved; false when that pointer is not down.
  bool Move(int pointerId, Vec2 position);
  void Up(int pointerId, Vec2 position, const std::vector<UIHitItem>& hits);
  // Ends every press without a click (the app lost focus); handlers get their release.
  void CancelAll();
  bool IsDown(int pointerId) const;

  static const UIHitItem* TopHit(const std::vector<UIHitItem>& hits, Vec2 position);

 private:
  struct Press {
    bool active = false;
    int id = 0;
    Vec2 pressPosition{0, 0};
    Vec2 lastPosition{0, 0};
    Ref<UIButton> button;
    Ref<GameObject> dragTarget;
  };

  Press* Find(int pointerId);
  void End(Press& press, Vec2 position, const UIButton* releaseButton);

  std::array<Press, kMaxPointers> presses_;
  DragHandlerTypes handlerTypes_;
};

}  // namespace engine
