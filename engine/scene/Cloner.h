// Clones a hierarchy (an object template or a live object). Every component is made blank and given the
// original's editor-set fields; references into the original hierarchy are remapped onto the copy, references
// to anything else (other templates, assets, scene objects) stay. The copy's components get their creation
// and enable callbacks once the whole copy exists, if it is active in the hierarchy.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Scene;

class Cloner {
 public:
  // Under `parent` (none: a root of the current scene), keeping the original's local pose.
  static GameObject* Clone(const GameObject& original, Transform* parent);
  // At a world position and rotation, under `parent` (none: a root of the current scene).
  static GameObject* Clone(const GameObject& original, Vec3 position, Quat rotation, Transform* parent);
  // The copy of `part` (an object or component inside the last cloned original).
  static Object* CopyOf(const Object& part);
};

inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return Cloner::Clone(original, parent);
}
inline GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                               Transform* parent = nullptr) {
  return Cloner::Clone(original, position, rotation, parent);
}
// Clones the object of a component and returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Transform* parent = nullptr) {
  Cloner::Clone(original.gameObject(), parent);
  return static_cast<T*>(Cloner::CopyOf(original));
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Vec3 position, Quat rotation,
                                                        Transform* parent = nullptr) {
  Cloner::Clone(original.gameObject(), position, rotation, parent);
  return static_cast<T*>(Cloner::CopyOf(original));
}

}  // namespace engine
