// Finds the drag handler side of a component. Whether a component is a handler depends only on its class,
// so the classes found not to be handlers are remembered and never cast again, and so are the last handlers
// found, by object: every move of a press looks at each component of its drag target.
#pragma once

#include <array>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

class Component;
class DragHandler;

class DragHandlerTypes {
 public:
  // The component as a handler; none if its class is not one.
  DragHandler* Of(const Component& component);

 private:
  static constexpr int kRemembered = 8;

  struct Handler {
    const Component* component = nullptr;
    ObjectId id;  // a new object at the same address has another
    DragHandler* handler = nullptr;
  };

  std::array<const std::type_info*, kRemembered> plain_{};
  int nextPlain_ = 0;
  std::array<Handler, kRemembered> handlers_{};
  int nextHandler_ = 0;
};

}  // namespace engine
