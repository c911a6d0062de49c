// The physics of one scene, as a frame facility. In each physics step:
//   1. bodies: continuous forces are applied; kinematic bodies take their transform's pose, and a dynamic
//      body whose transform was moved by hand since the last step is moved there;
//   2. colliders: each takes its object's world matrix and the nearest enabled Rigidbody on or above it (only
//      those whose transform moved since, unless bodies came or went);
//   3. the world steps (integration, contacts);
//   4. dynamic bodies write their new pose to their transforms;
//   5. enter events go, in the world's order, first to the components of the one collider's object (with the
//      other collider), then to the other's. A collider destroyed or disabled by an earlier handler gets no
//      more calls, and neither do disabled components.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BodyIndex.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/MoveFlags.h"
#include "engine/time/FrameSystem.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;
class Scene;
class Transform;

class PhysicsSystem final : public FrameSystem {
 public:
  explicit PhysicsSystem(Scene& scene);

  // The system of the scene the component lives in (made on first use); none for a detached object.
  static PhysicsSystem* For(const Component& component);

  bool TakesPart(FramePhase phase) const override { return phase == FramePhase::PhysicsStep; }
  void PhysicsStep(float step) override;

  PhysicsWorld& World() { return world_; }
  const StepStats& Stats() const { return world_.Stats(); }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Brings a body and the colliders it carries up to date now.
  void Sync(Rigidbody& body);

 private:
  void Watch(Collider& collider);
  void Unwatch(Collider& collider);
  void WatchAll();
  void SyncBodies(float step);
  static bool Pushed(const Rigidbody& body);
  void SyncCollider(Collider& collider);
  // Places a collider that moved, finding its body again only when bodies or parents changed.
  void Follow(Collider& collider);
  void PlaceInWorld(Collider& collider);
  void WriteBack();
  void Deliver();
  void Notify(ColliderId receiver, ColliderId other);
  // The nearest enabled Rigidbody on or above the collider's object.
  Rigidbody* BodyOf(Collider& collider);
  bool KnowsBodyOf(const Collider& collider) const;
  // Whether the body the collider had before the last index of the bodies is still its body: none of the
  // bodies that came or went since then is on its object or above it, and nothing there changed parent.
  bool KeepsBody(Collider& collider, uint64_t lastEpoch);
  static uint64_t SieveBit(const Transform* t);
  void NoteBodyChange(const Rigidbody& body);
  void NoteReparents();
  void IndexBodies();
  // Colliders and bodies know their place in their list, so that leaving it swaps the last one in.
  template <class T>
  static void Enlist(std::vector<T*>& list, T& item);
  template <class T>
  static void Unlist(std::vector<T*>& list, T& item);

  // A collider's transform and that transform's change stamp when the collider was last placed, kept in
  // the order of the colliders' list so that the step's look at every collider reads one array.
  struct Placing {
    const Transform* by = nullptr;
    uint64_t stamp = 0;
  };

  PhysicsWorld world_;
  std::vector<Collider*> colliders_;
  std::vector<Placing> placings_;
  // The colliders whose transform moved since the step last looked, by their place in the list, and the
  // few whose transform could not point at their flag.
  MoveFlags moved_;
  std::vector<Collider*> unwatched_;
  std::vector<Rigidbody*> bodies_;
  BodyIndex bodyIndex_;
  bool bodyIndexStale_ = false;
  uint64_t bodyEpoch_ = 1;  // grows with every new index of the bodies
  // The objects of the bodies that came or went since the last index, unless there were too many to keep.
  static constexpr std::size_t kBodyChanges = 16;
  std::vector<const Transform*> bodyChanges_;
  bool manyBodyChanges_ = false;
  // One bit per transform of bodyChanges_ (SieveBit), so that most transforms above a collider are passed
  // without a search of the list.
  uint64_t bodyChangeSieve_ = 0;
  uint64_t parentsSeen_ = 0;  // Transform::ParentChanges() when the colliders last looked for their bodies
  std::vector<Ref<Component>> receivers_;
  std::vector<Collider*> carried_;
};

}  // namespace engine
