#include "engine/ui/DragHandlerTypes.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"

namespace engine {

DragHandler* DragHandlerTypes::Of(const Component& component) {
  const std::type_info* type = &typeid(component);
  if (std::find(plain_.begin(), plain_.end(), type) != plain_.end()) return nullptr;
  auto* handler = dynamic_cast<DragHandler*>(const_cast<Component*>(&component));
  if (!handler) {
    plain_[static_cast<size_t>(next_)] = type;
    next_ = (next_ + 1) % kRemembered;
  }
  return handler;
}

}  // namespace engine
