/*
 * Looks a component up in two small ring buffers, one of classes and one of objects, and casts
 * only when both miss.
 */
#include "engine/ui/DragHandlerTypes.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/ui/DragHandler.h"

namespace engine {

DragHandler* DragHandlerTypes::Of(const Component& component) {
  const std::type_info* type = &typeid(component);
  // Compares addresses of type_info, not types; a miss on an equal type only costs another cast.
  if (std::find(plain_.begin(), plain_.end(), type) != plain_.end()) return nullptr;
  for (const Handler& known : handlers_)
    if (known.component == &component && known.id == component.Id()) return known.handler;
  auto* handler = dynamic_cast<DragHandler*>(const_cast<Component*>(&component));
  if (!handler) {
    // When the ring is full the oldest entry is overwritten, and that class is simply cast again
    // when next seen.
    plain_[static_cast<size_t>(nextPlain_)] = type;
    nextPlain_ = (nextPlain_ + 1) % kRemembered;
  } else {
    handlers_[static_cast<size_t>(nextHandler_)] = {&component, component.Id(), handler};
    nextHandler_ = (nextHandler_ + 1) % kRemembered;
  }
  return handler;
}

}  // namespace engine
