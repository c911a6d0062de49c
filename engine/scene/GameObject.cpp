#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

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
  child->UpdateActivity();
  return child;
}

Component* GameObject::AddComponent(const ComponentType& type) {
  return Attach(type.create());
}

Component* GameObject::Attach(Component* component) {
  component->object_ = this;
  components_.push_back(component);
  if (activeInHierarchy_) {
    Ref<Component> ref(component);
    Wake(component);
    if (ref && component->enabled_ && activeInHierarchy_) SetLive(component, true);
  }
  return component;
}

void GameObject::DestroyComponent(Component* component) {
  if (!component || component == transform_ || component->destroyed_ || !scene_) return;
  scene_->DestroyComponentNow(component);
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
  Ref<GameObject> self(this);
  std::vector<Ref<Component>> components(components_.begin(), components_.end());
  for (Ref<Component>& ref : components) {
    if (!ref || !activeInHierarchy_) break;
    Wake(ref.Get());
    if (ref && ref->enabled_ && activeInHierarchy_) SetLive(ref.Get(), true);
  }
  if (!self || !activeInHierarchy_) return;
  std::vector<Ref<GameObject>> children;
  for (Transform* child : transform_->children_) children.emplace_back(&child->gameObject());
  for (Ref<GameObject>& child : children)
    if (child && child->transform_->parent_ == transform_) child->UpdateActivity();
}

void GameObject::LeaveHierarchy() {
  activeInHierarchy_ = false;
  Ref<GameObject> self(this);
  std::vector<Ref<Component>> components(components_.begin(), components_.end());
  for (Ref<Component>& ref : components) {
    if (!ref) continue;
    if (ref->live_) SetLive(ref.Get(), false);
    if (ref) scene_->Routines().StopAll(*ref);
  }
  if (!self) return;
  std::vector<Ref<GameObject>> children;
  for (Transform* child : transform_->children_) children.emplace_back(&child->gameObject());
  for (Ref<GameObject>& child : children)
    if (child && child->transform_->parent_ == transform_) child->UpdateActivity();
}

void GameObject::Wake(Component* component) {
  if (component->created_) return;
  component->created_ = true;
  component->OnCreate();
}

void GameObject::SetLive(Component* component, bool live) {
  if (component->live_ == live || component->destroyed_) return;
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
