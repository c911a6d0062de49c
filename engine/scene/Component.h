// The base of every component. Hooks, in the order the engine calls them:
//   OnCreate    once, when the object is first active in the hierarchy (also during a clone)
//   OnEnable    each time the component becomes enabled and active
//   OnBegin     once, at the next start pass, before the first OnFrame / OnPhysicsStep
//   OnPhysicsStep, OnFrame   every physics step / frame while enabled and active
//   OnTriggerEntered(other)  when a collider of this object starts touching another
//   OnDisable   when it stops being enabled and active
//   OnDestroy   once, when destroyed (only if OnCreate ran)
//   OnQuit      when the application quits
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Routine;
struct RoutineHandle;

class Component : public Object {
 public:
  virtual const ComponentType& Type() const = 0;
  virtual void VisitFields(FieldVisitor&) {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnBegin() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnTriggerEntered(Collider&) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnQuit() {}

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy of a live scene.
  bool IsActiveAndEnabled() const { return live_; }
  bool Started() const { return started_; }

  // Lookups on this component's object; the object type is a template parameter so that the calls compile
  // wherever GameObject is complete (include engine/scene/GameObject.h).
  template <class T, class Owner = GameObject>
  T* GetComponent() const {
    return static_cast<const Owner*>(object_)->template GetComponent<T>();
  }
  template <class T, class Owner = GameObject>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<const Owner*>(object_)->template GetComponentInChildren<T>(includeInactive);
  }
  template <class T, class Owner = GameObject>
  T* GetComponentInParent() const {
    return static_cast<const Owner*>(object_)->template GetComponentInParent<T>();
  }

  // Starts a routine on this component; it runs at once until its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  template <class T>
  Delegate<void()> Callback(void (T::*method)()) {
    return Delegate<void()>::Bind(static_cast<T*>(this), method);
  }

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;
  friend class CloneBuilder;

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // enabled and active in a live scene
  bool destroyed_ = false;
  int frameIndex_ = -1;
  int stepIndex_ = -1;
  int startIndex_ = -1;
  int firstRoutine_ = -1;
};

}  // namespace engine
