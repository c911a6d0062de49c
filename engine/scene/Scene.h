// The live scene: its root objects, the lists of components that get start, frame and physics-step
// callbacks, the routines, the facilities that take part in the frame, and destruction (now or later).
// Destroyed objects read as none at once; their memory is freed at the end of the frame, so a callback that
// destroys its own object may still return safely.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameSystem.h"
#include "engine/time/Time.h"

namespace engine {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The most recently made scene that still exists.
  static Scene* Current();

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<GameObject*>& Roots() const { return roots_; }

  // One active, enabled instance of T, or none.
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) const;

  void Destroy(GameObject* object);
  void Destroy(GameObject* object, float seconds);

  // Runs one frame of `deltaTime` real seconds.
  void Frame(float deltaTime);
  // Runs frames of a fixed length until `seconds` of real time have passed.
  void Advance(float seconds, float frameTime = 1.0f / 60.0f);

  Clock& GetClock() { return clock_; }
  RoutineScheduler& Routines() { return routines_; }

  // The facility of type S, made on first use.
  template <class S>
  S& System();
  template <class S>
  S* FindSystem() const;
  // The systems that take part in a phase, in the order they were made.
  const std::vector<FrameSystem*>& Systems(FramePhase phase) const {
    return phaseLists_[static_cast<int>(phase)];
  }

  // Tells every component that the application quits.
  void NotifyQuit();

  // Frame phases, in the order the frame loop runs them.
  void RunStartPass();
  void RunPhysicsCallbacks();
  void RunFrameCallbacks();
  void RunDueDestructions();
  void FlushDestroyed();

 private:
  friend class GameObject;
  friend class Component;
  friend class CloneBuilder;
  friend class Transform;

  struct Delayed {
    Ref<GameObject> object;
    double due;
  };
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<FrameSystem> system;
  };

  void ListSystem(FrameSystem* system);
  void AddRoot(GameObject* object);
  void RemoveRoot(GameObject* object);
  void Track(Component* component);
  void Untrack(Component* component);
  void DestroyTree(GameObject* object);
  // An object put under one that is being destroyed is destroyed with it at once, before any callback: it
  // must not stay live in memory that the end of the frame frees. False when its parent is not destroyed.
  bool GoesWithParent(GameObject* object);
  void DestroyComponentNow(Component* component);
  static void Compact(std::vector<Component*>& list, int Component::*index, bool& dirty);
  template <class T>
  static T* FindIn(GameObject* object);

  Clock clock_;
  RoutineScheduler routines_{clock_};
  std::vector<GameObject*> roots_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> frameList_;
  std::vector<Component*> stepList_;
  bool frameDirty_ = false;
  bool stepDirty_ = false;
  std::vector<Delayed> delayed_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  std::vector<SystemEntry> systems_;
  std::array<std::vector<FrameSystem*>, kFramePhaseCount> phaseLists_;
  Scene* previous_ = nullptr;
};

template <class T>
T* Scene::FindIn(GameObject* object) {
  if (!object->ActiveInHierarchy()) return nullptr;
  for (Component* c : object->Components())
    if (T* t = ComponentCast<T>(c))
      if (t->IsActiveAndEnabled() || std::is_same_v<T, Transform>) return t;
  for (Transform* child : object->transform().Children())
    if (T* t = FindIn<T>(&child->gameObject())) return t;
  return nullptr;
}

template <class T>
T* Scene::FindObjectOfType() const {
  for (GameObject* root : roots_)
    if (T* t = FindIn<T>(root)) return t;
  return nullptr;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out) const {
  for (GameObject* root : roots_) {
    std::vector<T*> found;
    root->GetComponentsInChildren<T>(found);
    for (T* t : found)
      if (t->IsActiveAndEnabled()) out.push_back(t);
  }
}

template <class S>
S* Scene::FindSystem() const {
  for (const SystemEntry& entry : systems_)
    if (entry.type == std::type_index(typeid(S))) return static_cast<S*>(entry.system.get());
  return nullptr;
}

template <class S>
S& Scene::System() {
  if (S* found = FindSystem<S>()) return *found;
  auto system = std::make_unique<S>(*this);
  S* raw = system.get();
  systems_.push_back({std::type_index(typeid(S)), std::move(system)});
  ListSystem(raw);
  return *raw;
}

// Destroys an object (and its children) now, or after `seconds` of scaled time.
void Destroy(GameObject* object);
void Destroy(GameObject* object, float seconds);

}  // namespace engine
