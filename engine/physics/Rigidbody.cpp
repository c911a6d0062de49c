/*
 * Keeps a body's settings, velocities and pending forces on the component, and passes them to the
 * physics world while the body has a handle there. Setters store their value first and then
 * forward it, so they also work while the component is disabled. The velocity getters read the
 * world when they can and fall back on the stored value. Continuous forces pile up here in either
 * state, while impulses go straight to the world or wait here until there is a body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Rigidbody::VisitFields(FieldVisitor& v) {
  v("mass", settings_.mass);
  v("useGravity", settings_.useGravity);
  v("drag", settings_.drag);
  v("angularDrag", settings_.angularDrag);
  v("maxAngularVelocity", settings_.maxAngularVelocity);
  v("isKinematic", settings_.isKinematic);
}

void Rigidbody::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::For(*this)) system->Add(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsSystem* system = PhysicsSystem::For(*this)) system->Remove(*this);
}

// Sends the whole settings struct, whichever field changed. Without a handle the new value just
// stays in settings_.
void Rigidbody::ApplySettings() {
  if (PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr) {
    system->World().SetSettings(handle_, settings_);
  }
}

void Rigidbody::SetMass(float mass) {
  settings_.mass = mass;
  ApplySettings();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  settings_.useGravity = useGravity;
  ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
  settings_.drag = drag;
  ApplySettings();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
  settings_.angularDrag = angularDrag;
  ApplySettings();
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  settings_.maxAngularVelocity = radiansPerSecond;
  ApplySettings();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  settings_.isKinematic = isKinematic;
  ApplySettings();
}

// The step changes the velocity in the world, so velocity_ may lag behind while the body is there.
Vec3 Rigidbody::Velocity() const {
  PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr;
  return system ? system->World().Velocity(handle_) : velocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  if (PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr) {
    system->World().SetVelocity(handle_, velocity);
  }
}

Vec3 Rigidbody::AngularVelocity() const {
  PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr;
  return system ? system->World().AngularVelocity(handle_) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  angularVelocity_ = velocity;
  if (PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr) {
    system->World().SetAngularVelocity(handle_, velocity);
  }
}

// With mass 2 and a step of 0.02, a Force of 10 adds 10 / 2 * 0.02 = 0.1 to the velocity, an
// Impulse of 10 adds 5.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (mode == ForceMode::Force) {
    force_ += force;
    return;
  }
  PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr;
  if (!system) {
    // Summed apart from velocity_, so Velocity() does not show it yet.
    impulse_ += force;
    return;
  }
  system->World().AddImpulse(handle_, force);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (mode == ForceMode::Force) {
    torque_ += torque;
    return;
  }
  PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr;
  if (!system) {
    torqueImpulse_ += torque;
    return;
  }
  // The inertia comes from the colliders, which may have been added since the last step.
  system->Sync(*this);
  system->World().AddAngularImpulse(handle_, torque);
}

// A body outside the world counts as awake.
bool Rigidbody::IsSleeping() const {
  PhysicsSystem* system = handle_ ? PhysicsSystem::For(*this) : nullptr;
  return system && system->World().IsAsleep(handle_);
}

}  // namespace engine
