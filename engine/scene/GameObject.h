// A scene object: a name, a tag, its own active flag, a transform and its components. An object belongs to a
// live scene (it gets callbacks) or is detached (an object template, owned by the resources).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Transform.h"

namespace engine {

// Holds an object's components and cached active state, and finds components by type on the
// object, below it or above it. The searches rest on GetComponent and GetComponents, which scan
// components_ in order and skip destroyed entries, while the wider variants follow the transform
// links. RefTargetOf builds, for a type that a Ref may name, the cast that turns an arbitrary
// object into that type.
class Scene;

class GameObject final : public Object {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& transform() const { return *transform_; }
  Scene* GetScene() const { return scene_; }
  bool Detached() const { return scene_ == nullptr; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T>
  T* AddComponent();
  Component* AddComponent(const ComponentType& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // The transform comes first. Adding or destroying a component changes this vector, so a loop
  // over it must not make calls that could do either.
  const std::vector<Component*>& Components() const { return components_; }
  // Destroys one component (not the transform) now.
  void DestroyComponent(Component* component);

  // A detached object for templates built in code; the caller owns it until it is handed to the resources.
  static std::unique_ptr<GameObject> CreateDetached(std::string name);
  // A detached child of a detached object.
  GameObject* CreateChild(std::string name);

  ~GameObject() override;

 private:
  friend class Scene;
  friend class Transform;
  friend class CloneBuilder;
  friend class Component;
  friend struct std::default_delete<GameObject>;

  GameObject(std::string name, Scene* scene);
  // Takes ownership: the destructor deletes whatever is still in components_.
  Component* Attach(Component* component);
  void UpdateActivity();
  void EnterHierarchy();
  void LeaveHierarchy();
  void UpdateChildren();
  void Wake(Component* component);
  void SetLive(Component* component, bool live);

  std::string name_;
  std::string tag_ = "Untagged";
  // Null means detached, and UpdateActivity then keeps the object inactive.
  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<Component*> components_;
  bool activeSelf_ = true;
  // The cached result of UpdateActivity. It starts false, so that the first update of an object
  // that should be active counts as a change and wakes its components.
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
};

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(Attach(new T()));
}

template <class T>
T* GameObject::GetComponent() const {
  // A component stays listed while its destruction callbacks run, hence the test of its flag.
  for (Component* c : components_)
    if (!c->destroyed_)
      if (T* t = ComponentCast<T>(c)) return t;
  return nullptr;
}

// Appends to out without clearing it, so that several calls can gather into one list.
template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (Component* c : components_)
    if (!c->destroyed_)
      if (T* t = ComponentCast<T>(c)) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // An inactive object hides its whole subtree. Detached objects are exempt, or a search in a
  // template would find nothing.
  if (!includeInactive && !activeInHierarchy_ && !Detached()) return nullptr;
  // Depth first, this object before its children. The component's own enabled flag plays no part.
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->Children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && !Detached()) return;
  GetComponents<T>(out);
  for (Transform* child : transform_->Children())
    child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Starts with this object and looks at inactive ancestors too.
  for (Transform* t = transform_; t; t = t->Parent())
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
const RefTarget& RefTargetOf() {
  static const RefTarget target = [] {
    if constexpr (std::is_same_v<T, GameObject>) {
      return RefTarget{"GameObject",
                       [](Object* o) -> Object* {
                         if (auto* g = dynamic_cast<GameObject*>(o)) return g;
                         if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
                         return nullptr;
                       },
                       false};
    } else if constexpr (std::is_base_of_v<Component, T>) {
      return RefTarget{T::StaticType().name,
                       [](Object* o) -> Object* {
                         // The object itself is tried first, so a reference to the second of two
                         // components of type T stays with it instead of going to the first, which
                         // GetComponent would return.
                         if (auto* t = dynamic_cast<T*>(o)) return t;
                         if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject().GetComponent<T>();
                         if (auto* g = dynamic_cast<GameObject*>(o)) return g->GetComponent<T>();
                         return nullptr;
                       },
                       false};
    } else {
      // What is neither a game object nor a component counts as an asset. Nothing is looked up on
      // its behalf: the cast fits or gives null.
      return RefTarget{T::StaticTypeName(), [](Object* o) -> Object* { return dynamic_cast<T*>(o); }, true};
    }
  }();
  return target;
}

}  // namespace engine
