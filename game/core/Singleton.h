// Base of the components the game expects one live instance of. Default() finds the instance lazily in the
// scene and again after it has been destroyed (a level build replaces it), without anyone clearing the cache.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Default() {
    if (!_default) {
      engine::Scene* scene = engine::Scene::Current();
      _default = scene ? scene->FindObjectOfType<T>() : nullptr;
    }
    return _default.Get();
  }

 private:
  static inline engine::Ref<T> _default;
};
