// Per-class facts about a component: its name in data files, how to make a blank one, and which frame hooks
// it overrides, so that only those components are put in the per-frame and per-step lists.
#pragma once

#include <type_traits>

namespace engine {

class Component;

struct ComponentType {
  const char* name;
  Component* (*create)();
  bool hasBegin;
  bool hasFrame;
  bool hasPhysicsStep;

  template <class T>
  static ComponentType Make(const char* name) {
    return {name, [] { return static_cast<Component*>(new T()); },
            !std::is_same_v<decltype(&T::OnBegin), void (Component::*)()>,
            !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>,
            !std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>};
  }
};

}  // namespace engine

// Inside a component class: gives it its type. Hooks it overrides must be public.
#define ENGINE_COMPONENT(T)                                                           \
 public:                                                                              \
  static const ::engine::ComponentType& StaticType() {                                \
    static const ::engine::ComponentType type = ::engine::ComponentType::Make<T>(#T); \
    return type;                                                                      \
  }                                                                                   \
  const ::engine::ComponentType& Type() const override {                              \
    return StaticType();                                                              \
  }
