// A dynamic_cast from a component to T for the searches that ask it of every component they pass (finding an
// object of a type in the scene, a component on an object). The answer depends only on the component's class,
// so it is worked out once per class and kept in a small table of T's; a class that shares a table entry
// with another only has it worked out again.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* component) {
  if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(component);
  } else {
    struct Entry {
      const std::type_info* type = nullptr;
      bool matches = false;
    };
    static std::array<Entry, 64> table;
    const std::type_info& type = typeid(*component);
    Entry& entry = table[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % table.size()];
    if (entry.type != &type) entry = {&type, dynamic_cast<T*>(component) != nullptr};
    return entry.matches ? static_cast<T*>(component) : nullptr;
  }
}

}  // namespace engine
