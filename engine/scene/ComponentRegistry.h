// Component types by name, for data files. Each module registers its own components once at start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentType.h"

namespace engine {

class ComponentRegistry {
 public:
  template <class T>
  static void Register() {
    Add(T::StaticType());
  }
  static void Add(const ComponentType& type);
  static const ComponentType* Find(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace engine
