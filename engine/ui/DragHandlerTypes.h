// Finds the drag handler side of a component. Whether a component is a handler depends only on its class,
// so the classes found not to be handlers are remembered and never cast again: every move of a press looks
// at each component of its drag target, and most of them are not handlers.
#pragma once

#include <array>
#include <typeinfo>

namespace engine {

class Component;
class DragHandler;

class DragHandlerTypes {
 public:
  // The component as a handler; none if its class is not one.
  DragHandler* Of(const Component& component);

 private:
  static constexpr int kRemembered = 8;

  std::array<const std::type_info*, kRemembered> plain_{};
  int next_ = 0;
};

}  // namespace engine
