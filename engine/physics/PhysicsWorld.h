// The physics simulation of a scene: colliders, trigger contacts and rigid bodies, stepped with a fixed step.
// How it keeps them and steps is PhysicsWorldState's (PhysicsWorldState.h).
//
// Who pairs with whom: a trigger pair needs a trigger on either side and a body (kinematic or not) on either
// side; a solid pair is a non-trigger of a dynamic body against a non-trigger without a body (the track).
// Two colliders of the same body never pair; debris does not collide with debris nor with kinematic bodies.
#pragma once

#include <vector>

#include "engine/physics/PhysicsWorldState.h"

namespace engine {

class PhysicsWorld : private PhysicsWorldState {
 public:
  using PhysicsWorldState::kGravity;
  static constexpr float kDefaultStep = 0.02f;

  ColliderId CreateCollider(const Shape& shape, const Mat4& pose, bool isTrigger = false,
                            void* user = nullptr);
  // The collider's pairs vanish without events.
  void DestroyCollider(ColliderId id);
  // Whether the id names a live collider (or, given a BodyId, a live body).
  using PhysicsWorldState::Exists;
  void SetShape(ColliderId id, const Shape& shape);
  void SetPose(ColliderId id, const Mat4& pose);
  void SetTrigger(ColliderId id, bool isTrigger);
  // Attaches the collider to a body (none detaches it); the body then moves it.
  void Attach(ColliderId id, BodyId body);
  const Shape& GetShape(ColliderId id) const { return collider(id).shape; }
  const Mat4& Pose(ColliderId id) const { return collider(id).pose; }
  const PlacedShape& Placed(ColliderId id) const;
  Aabb Bounds(ColliderId id) const {
    return Exists(id) ? CurrentPlacement(static_cast<int>(id.slot)).bounds : Aabb{};
  }
  bool IsTrigger(ColliderId id) const { return Exists(id) && filters_[id.slot].trigger; }
  BodyId AttachedBody(ColliderId id) const { return collider(id).body; }
  void* User(ColliderId id) const { return collider(id).user; }
  // Whether the two shapes overlap as they stand now.
  bool Touching(ColliderId a, ColliderId b) const;

  BodyId CreateBody(Vec3 position, Quat rotation, const BodySettings& settings = {});
  // Its colliders stay, unattached.
  void DestroyBody(BodyId id);
  // Moves the body, and its colliders with it unless the caller places them itself (the physics system
  // places its own from their transforms).
  void SetBodyPose(BodyId id, Vec3 position, Quat rotation, bool carryColliders = true);
  Vec3 BodyPosition(BodyId id) const { return body(id).position; }
  Quat BodyRotation(BodyId id) const { return body(id).rotation; }
  const BodySettings& Settings(BodyId id) const { return body(id).settings; }
  void SetSettings(BodyId id, const BodySettings& settings);
  Vec3 Velocity(BodyId id) const { return body(id).velocity; }
  Vec3 AngularVelocity(BodyId id) const { return body(id).angularVelocity; }
  void SetVelocity(BodyId id, Vec3 velocity);
  void SetAngularVelocity(BodyId id, Vec3 velocity);
  // velocity += impulse / mass
  void AddImpulse(BodyId id, Vec3 impulse);
  // angular velocity += inverse inertia * torque (the inertia of the box around the body's colliders)
  void AddAngularImpulse(BodyId id, Vec3 torque);
  bool IsAsleep(BodyId id) const { return body(id).asleep; }

  void Step(float dt);
  const std::vector<TriggerEvent>& TriggerEvents() const { return events_; }
  const StepStats& Stats() const { return stats_; }
  ContactMaterial& Material() { return material_; }
  using PhysicsWorldState::ColliderCount;
};

}  // namespace engine
