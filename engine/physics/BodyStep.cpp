// The rigid bodies: their mass, their colliders carried along, and their move in a step.
#include "engine/physics/PhysicsWorldState.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ContactPoints.h"

namespace engine {

namespace {

// Holds only for a rotation plus a translation: the transpose undoes the rotation, and the offset
// is turned back and negated. A scaled matrix would come out wrong.
Mat4 RigidInverse(const Mat4& m) {
  const glm::mat3 r = glm::transpose(glm::mat3(m));
  Mat4 out(r);
  out[3] = Vec4(-(r * Vec3(m[3])), 1);
  return out;
}

}  // namespace

// A dead or empty id reads as a default slot instead of failing.
const PhysicsWorldState::BodySlot& PhysicsWorldState::body(BodyId id) const {
  static const BodySlot kNone;
  return Exists(id) ? bodies_[id.slot] : kNone;
}

// Unlike the const lookup this does not check the id, so it must be live.
PhysicsWorldState::BodySlot& PhysicsWorldState::body(BodyId id) {
  return bodies_[id.slot];
}

bool PhysicsWorldState::Exists(BodyId id) const {
  return id && bodies_.Live(id.slot, id.generation);
}

Mat4 PhysicsWorldState::BodyMatrix(const BodySlot& b) const {
  Mat4 m = glm::mat4_cast(b.rotation);
  m[3] = Vec4(b.position, 1);
  return m;
}

void PhysicsWorldState::MoveWithColliders(BodySlot& b, Vec3 position, Quat rotation) {
  // Taken before the pose is overwritten: move is the new pose times the inverse of the old.
  // Without rotation, a body going from x = 2 to x = 5 carries a collider at x = 3 to x = 6.
  const Mat4 undo = RigidInverse(BodyMatrix(b));
  b.position = position;
  b.rotation = rotation;
  const Mat4 move = BodyMatrix(b) * undo;
  for (int slot = b.firstCollider; slot != -1; slot = colliders_[slot].nextInBody) {
    MoveCollider(slot, move * colliders_[slot].pose);
  }
}

void PhysicsWorldState::RefilterBodyColliders(const BodySlot& b) {
  for (int slot = b.firstCollider; slot != -1; slot = colliders_[slot].nextInBody) {
    // Set before Queue, which picks the collider's broadphase from its filter.
    filters_[slot].dynamic = !b.settings.isKinematic;
    Queue(slot);
  }
}

void PhysicsWorldState::Wake(BodySlot& b) {
  b.asleep = false;
  b.stillTime = 0;
}

// Also records each collider's pose in the body's frame, which the step uses to carry it along.
void PhysicsWorldState::UpdateMass(BodySlot& b) {
  const Mat4 undo = RigidInverse(BodyMatrix(b));
  Aabb bounds;
  bool any = false;
  for (int slot = b.firstCollider; slot != -1; slot = colliders_[slot].nextInBody) {
    ColliderSlot& c = colliders_[slot];
    c.bodyLocal = undo * c.pose;
    const Aabb local = Place(c.shape, c.bodyLocal).Bounds();
    // The first box replaces the default one, which would otherwise pull the body's origin into
    // the union.
    bounds = any ? Aabb::Union(bounds, local) : local;
    any = true;
  }
  // A body without colliders gets the mass properties of a unit cube around its origin.
  if (!any) bounds = {Vec3(-0.5f), Vec3(0.5f)};
  b.mass = MassProperties::OfBox(b.settings.mass, bounds);
}

// Leaves in points_ what the body's solid colliders touch within the margin, searching only pairs
// already in contacts_. With anyWillDo it stops after the first pair that yields a point.
void PhysicsWorldState::GatherPoints(const BodySlot& b, float margin, bool anyWillDo) {
  points_.clear();
  for (int slot = b.firstCollider; slot != -1; slot = colliders_[slot].nextInBody) {
    if (filters_[slot].trigger) continue;
    for (int contact = contacts_.First(slot); contact != -1; contact = contacts_.Next(contact, slot)) {
      if (contacts_[contact].kind != PairKind::Solid) continue;
      const Placement& mine = CurrentPlacement(slot);
      const Placement& fixed = CurrentPlacement(contacts_[contact].Other(slot));
      if (MayTouch(mine.bounds, fixed.bounds, margin))
        AddContactPoints(mine.placed, fixed.placed, margin, points_);
      if (anyWillDo && !points_.empty()) return;
    }
  }
}

void PhysicsWorldState::StepBody(BodySlot& b, float dt) {
  constexpr float kRestingMargin = 0.02f;
  // Must run before the body moves, as it records the bodyLocal poses used below.
  UpdateMass(b);
  if (b.asleep) {
    // Asleep on the track until the track goes away: one point of it is enough to know.
    GatherPoints(b, kRestingMargin, true);
    // Without gravity a sleeper stays asleep even with nothing under it.
    if (!b.settings.useGravity || !points_.empty()) return;
    Wake(b);
  }
  ++stats_.awakeBodies;
  const BodySettings& s = b.settings;
  if (s.useGravity) b.velocity += kGravity * dt;
  // Dividing keeps the factor between 0 and 1, so strong drag cannot reverse the motion: drag 2
  // with dt 0.5 halves the velocity.
  b.velocity *= 1 / (1 + dt * std::max(s.drag, 0.0f));
  b.angularVelocity *= 1 / (1 + dt * std::max(s.angularDrag, 0.0f));

  const glm::mat3 r = glm::mat3_cast(b.rotation);
  BodyMotion motion;
  motion.centre = b.position + r * b.mass.centre;
  motion.velocity = b.velocity;
  motion.angularVelocity = b.angularVelocity;
  motion.inverseMass = b.mass.inverseMass;

  // Look ahead as far as the body can travel this step, so that a fast piece stops at the surface.
  const float travel = (glm::length(b.velocity) + glm::length(b.angularVelocity) * b.mass.reach) * dt;
  // At speed 10 without spin and dt 0.02, travel is 0.2 and the margin 0.22.
  GatherPoints(b, kRestingMargin + travel);
  // Only the solver turns the body by its inertia, and a piece in the air gives it nothing to solve.
  if (!points_.empty()) {
    const Vec3 i = b.mass.inverseInertia;
    motion.inverseInertia =
        r * glm::mat3(Vec3(i.x, 0, 0), Vec3(0, i.y, 0), Vec3(0, 0, i.z)) * glm::transpose(r);
  }

  const float maxSpin = std::max(s.maxAngularVelocity, 0.0f);
  auto clampSpin = [&] {
    const float spin = glm::length(motion.angularVelocity);
    // Keeps the spin axis; maxSpin is not negative, so the division never meets a zero spin.
    if (spin > maxSpin) motion.angularVelocity *= maxSpin / spin;
  };
  clampSpin();
  solver_.Solve(motion, points_, dt, material_);
  clampSpin();

  motion.centre += motion.velocity * dt;
  const Vec3 w = motion.angularVelocity;
  // Adds half the spin times the rotation times dt, then normalizes, since the sum is no longer of
  // unit length.
  b.rotation = glm::normalize(b.rotation + Quat(0, w.x, w.y, w.z) * b.rotation * (0.5f * dt));
  solver_.Bounce(motion, material_);
  clampSpin();

  b.velocity = motion.velocity;
  b.angularVelocity = motion.angularVelocity;
  // Worked back from the moved centre with the new rotation, so the body turns about its centre of
  // mass, not its origin.
  b.position = motion.centre - glm::mat3_cast(b.rotation) * b.mass.centre;
  const Mat4 pose = BodyMatrix(b);
  for (int slot = b.firstCollider; slot != -1; slot = colliders_[slot].nextInBody) {
    MoveCollider(slot, pose * colliders_[slot].bodyLocal);
  }
  Settle(b, dt);
}

void PhysicsWorldState::Settle(BodySlot& b, float dt) {
  constexpr float kStillSpeed = 0.05f;
  constexpr float kSleepAfter = 0.5f;
  const bool still = glm::length(b.velocity) < kStillSpeed && glm::length(b.angularVelocity) < kStillSpeed;
  // One faster step restarts the count, so sleep needs half a second of unbroken stillness, about
  // 25 steps at dt 0.02.
  b.stillTime = still ? b.stillTime + dt : 0;
  if (b.stillTime >= kSleepAfter) {
    b.asleep = true;
    b.velocity = b.angularVelocity = Vec3(0);
  }
}

}  // namespace engine
