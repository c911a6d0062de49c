// A rigid body on a scene object: the object's colliders and those of its children (down to the next
// Rigidbody) move with it. A dynamic body is moved by the physics step and writes its pose back to its
// transform; a kinematic one follows its transform. Either kind lets its colliders report trigger contacts
// with static colliders.
#pragma once

#include <cstdint>

#include "engine/physics/PhysicsIds.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode : int32_t {
  Force,    // spread over the next physics step: velocity += force / mass * step
  Impulse,  // at once: velocity += impulse / mass
};

class Rigidbody final : public Component {
  ENGINE_COMPONENT(Rigidbody)

 public:
  void VisitFields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  float Mass() const { return settings_.mass; }
  void SetMass(float mass);
  bool UseGravity() const { return settings_.useGravity; }
  void SetUseGravity(bool useGravity);
  float Drag() const { return settings_.drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return settings_.angularDrag; }
  void SetAngularDrag(float angularDrag);
  // Radians per second.
  float MaxAngularVelocity() const { return settings_.maxAngularVelocity; }
  void SetMaxAngularVelocity(float radiansPerSecond);
  bool IsKinematic() const { return settings_.isKinematic; }
  void SetIsKinematic(bool isKinematic);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // Radians per second about each world axis.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // An impulse torque changes the angular velocity by the inverse inertia of the box around the colliders.
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  bool IsSleeping() const;

  // The body in the scene's physics world; none while disabled.
  BodyId Handle() const { return handle_; }

 private:
  friend class PhysicsSystem;

  void ApplySettings();

  BodySettings settings_;
  Vec3 velocity_{0, 0, 0};  // kept while the body is out of the world
  Vec3 angularVelocity_{0, 0, 0};
  Vec3 force_{0, 0, 0};  // continuous force and torque for the next step
  Vec3 torque_{0, 0, 0};
  Vec3 impulse_{0, 0, 0};  // impulses given before the body entered the world
  Vec3 torqueImpulse_{0, 0, 0};
  Vec3 writtenPosition_{0, 0, 0};  // the pose the last step gave the transform
  Quat writtenRotation_{1, 0, 0, 0};
  BodyId handle_;
  int index_ = -1;            // in the physics system's list
  uint64_t syncedStamp_ = 0;  // its transform's change stamp when the physics system last read or wrote it
};

}  // namespace engine
