/*
 * Builds and tears down game objects and decides when the callbacks of their components run. A
 * change of the active flag or of the parent leads to UpdateActivity, which compares the wanted
 * state with activeInHierarchy_ and, on a difference, enters or leaves the hierarchy: first the
 * object's own components, then its children. A component is woken once and then made live, which
 * also puts it on the scene's callback lists. Callbacks may change any of this midway, so the
 * walks go by id and look at the state again afterwards.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

// What a walk of an object's components or children saw when it began: the callbacks it makes may add,
// remove or destroy entries as it goes, and destroyed ones read as none. The ids of all nested walks share
// one stack, kept for the whole run, so that activating and deactivating objects allocates nothing once it
// has grown to the deepest walk so far.
class Snapshot {
 public:
  Snapshot() : base_(Stack().size()) {}
  // Snapshots must end in the reverse order of their making, as nested scopes do: cutting the
  // stack back to base_ drops this walk's ids and uncovers those of the walk around it.
  ~Snapshot() { Stack().resize(base_); }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  void Add(const Object* object) { Stack().push_back(object->Id()); }
  std::size_t Size() const { return Stack().size() - base_; }
  // The entry's object, none once destroyed.
  template <class T>
  T* At(std::size_t i) const {
    return static_cast<T*>(Object::Find(Stack()[base_ + i]));
  }

 private:
  static std::vector<ObjectId>& Stack() {
    static auto* stack = new std::vector<ObjectId>;
    return *stack;
  }
  std::size_t base_;
};

}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
  transform_ = new Transform();
  transform_->object_ = this;
  components_.push_back(transform_);
}

GameObject::~GameObject() {
  for (Transform* child : transform_->children_) delete &child->gameObject();
  for (Component* c : components_) delete c;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

GameObject* GameObject::CreateChild(std::string name) {
  auto* child = new GameObject(std::move(name), scene_);
  child->transform_->parent_ = transform_;
  transform_->children_.push_back(child->transform_);
  if (!scene_ || !scene_->GoesWithParent(child)) child->UpdateActivity();
  return child;
}

Component* GameObject::AddComponent(const ComponentType& type) {
  return Attach(type.create());
}

Component* GameObject::Attach(Component* component) {
  component->object_ = this;
  components_.push_back(component);
  if (destroyed_) {
    // Added from a callback of its object's destruction: it goes with the object, never live.
    scene_->DestroyComponentNow(component);
    return component;
  }
  if (activeInHierarchy_) {
    // OnCreate may destroy the component or deactivate the object, so both are checked again
    // before it goes live.
    Ref<Component> ref(component);
    Wake(component);
    if (ref && component->enabled_ && activeInHierarchy_) SetLive(component, true);
  }
  return component;
}

void GameObject::DestroyComponent(Component* component) {
  if (!component || component == transform_ || component->destroyed_ || !scene_) return;
  scene_->DestroyComponentNow(component);
  // Erased only after its callbacks have run; the scene then holds the memory until
  // FlushDestroyed, and the object's destructor no longer sees it.
  std::erase(components_, component);
  scene_->destroyedComponents_.push_back(component);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  UpdateActivity();
}

void GameObject::UpdateActivity() {
  if (destroyed_) return;
  Transform* parent = transform_->parent_;
  bool should = scene_ && activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (should == activeInHierarchy_) return;
  if (should)
    EnterHierarchy();
  else
    LeaveHierarchy();
}

void GameObject::EnterHierarchy() {
  activeInHierarchy_ = true;
  const Ref<GameObject> self(this);
  {
    Snapshot components;
    for (Component* c : components_) components.Add(c);
    for (std::size_t i = 0; i < components.Size(); ++i) {
      Component* c = components.At<Component>(i);
      if (!c || !activeInHierarchy_) break;
      Wake(c);
      c = components.At<Component>(i);
      if (c && c->enabled_ && activeInHierarchy_) SetLive(c, true);
    }
  }
  // A callback that deactivated the object has already run LeaveHierarchy, children included, so
  // there is nothing left to pass on.
  if (!self || !activeInHierarchy_) return;
  UpdateChildren();
}

void GameObject::LeaveHierarchy() {
  activeInHierarchy_ = false;
  const Ref<GameObject> self(this);
  {
    Snapshot components;
    for (Component* c : components_) components.Add(c);
    for (std::size_t i = 0; i < components.Size(); ++i) {
      Component* c = components.At<Component>(i);
      if (!c) continue;
      if (c->live_) SetLive(c, false);
      // Routines stop for disabled components too, and after OnDisable, so that one started there
      // ends as well; the new lookup is for a component destroyed in that callback.
      if ((c = components.At<Component>(i))) scene_->Routines().StopAll(*c);
    }
  }
  if (!self) return;
  UpdateChildren();
}

void GameObject::UpdateChildren() {
  Snapshot children;
  for (Transform* child : transform_->children_) children.Add(&child->gameObject());
  for (std::size_t i = 0; i < children.Size(); ++i) {
    GameObject* child = children.At<GameObject>(i);
    // A child moved elsewhere by a callback took its state from its new parent in SetParent.
    if (child && child->transform_->parent_ == transform_) child->UpdateActivity();
  }
}

void GameObject::Wake(Component* component) {
  if (component->created_) return;
  // Set before the call, so that a callback leading back here cannot run OnCreate twice.
  component->created_ = true;
  component->OnCreate();
}

void GameObject::SetLive(Component* component, bool live) {
  if (component->live_ == live || component->destroyed_) return;
  // The flag and the scene's lists change before the callback, so a callback that switches the
  // component back finds both in step.
  component->live_ = live;
  if (live) {
    scene_->Track(component);
    component->OnEnable();
  } else {
    scene_->Untrack(component);
    component->OnDisable();
  }
}

}  // namespace engine
