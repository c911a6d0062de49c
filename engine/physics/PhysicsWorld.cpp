/*
 * Carries out edits to colliders and bodies by handle and runs the simulation step over them.
 * Edits through a handle that names nothing live do nothing. An edit that changes what a collider
 * may pair with queues it, and one that changes a body's motion wakes it. Step then turns the
 * queued work into contacts and enter events.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Overlap.h"

namespace engine {

// A dead id gets a shared default shape. The reference points into an array that CreateCollider
// may reallocate, so don't hold it across a creation.
const PlacedShape& PhysicsWorld::Placed(ColliderId id) const {
  static const PlacedShape kNone;
  return Exists(id) ? CurrentPlacement(static_cast<int>(id.slot)).placed : kNone;
}

ColliderId PhysicsWorld::CreateCollider(const Shape& shape, const Mat4& pose, bool isTrigger, void* user) {
  bool grew = false;
  const int slot = static_cast<int>(colliders_.Add(&grew));
  // Filters and placements grow together with the pool, so one slot number indexes all three
  // arrays.
  if (grew) {
    filters_.emplace_back();
    placements_.emplace_back();
    contacts_.Reserve(slot + 1);
    // A step reports at most one event per contact.
    events_.reserve(static_cast<std::size_t>(contacts_.Room()));
  }
  ColliderSlot& c = colliders_[slot];
  c = ColliderSlot{};
  c.shape = shape;
  c.boundable = BoundableBox::Of(shape);
  c.pose = pose;
  c.user = user;
  PlaceShape(slot);
  Filter& f = filters_[slot];
  // A reused slot may still stand in the queued or changed list from its former occupant. These
  // two flags survive the reset so that it isn't listed twice.
  const Filter kept = f;
  f = Filter{};
  f.queued = kept.queued;
  f.changed = kept.changed;
  f.serial = nextSerial_++;
  // Reads the bounds PlaceShape has just worked out, and the fattened box must be set before the
  // broadphase takes it.
  f.box = placements_[slot].bounds;
  f.fat = f.box.Grown(DynamicTree::kMargin);
  AddToBroadphase(slot);
  SetTriggerProxy(slot, isTrigger);
  Queue(slot);
  return IdOf(slot);
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
  if (!Exists(id)) return;
  const int slot = static_cast<int>(id.slot);
  contacts_.DestroyAllOf(slot);
  Detach(slot);
  SetTriggerProxy(slot, false);
  RemoveFromBroadphase(slot);
  // Cleared only after the removal, which needs the flag to know whether the collider sits in the
  // tree or the list.
  filters_[slot].kinematicSolid = false;
  colliders_[slot].user = nullptr;
  colliders_.Remove(slot);
}

void PhysicsWorld::SetShape(ColliderId id, const Shape& shape) {
  if (!Exists(id)) return;
  // Must run while the old shape is still in place, so that the box left behind is where the
  // collider really stood.
  TightenBox(static_cast<int>(id.slot));
  collider(id).shape = shape;
  collider(id).boundable = BoundableBox::Of(shape);
  // The pose is the same, but the boxes must follow the new shape; SetPose would return early
  // here.
  MoveCollider(static_cast<int>(id.slot), collider(id).pose);
}

void PhysicsWorld::SetPose(ColliderId id, const Mat4& pose) {
  if (!Exists(id) || collider(id).pose == pose) return;
  MoveCollider(static_cast<int>(id.slot), pose);
}

void PhysicsWorld::SetTrigger(ColliderId id, bool isTrigger) {
  if (!Exists(id) || filters_[id.slot].trigger == isTrigger) return;
  SetTriggerProxy(static_cast<int>(id.slot), isTrigger);
  Queue(static_cast<int>(id.slot));
}

void PhysicsWorld::Attach(ColliderId id, BodyId bodyId) {
  if (!Exists(id) || collider(id).body == bodyId) return;
  const int slot = static_cast<int>(id.slot);
  // Leaves the old body first, as a collider is linked into one body's list at a time. If the new
  // id is none or dead, it simply stays unattached.
  Detach(slot);
  if (Exists(bodyId)) {
    BodySlot& b = body(bodyId);
    ColliderSlot& c = collider(id);
    c.body = bodyId;
    // Links in at the head: attaching 5 to a body that holds 7, 3 gives 5, 7, 3.
    c.nextInBody = b.firstCollider;
    b.firstCollider = slot;
    filters_[slot].body = static_cast<int>(bodyId.slot);
    // The filter keeps its own copy of this, so SetSettings has to refresh it when a body turns
    // kinematic or back.
    filters_[slot].dynamic = !b.settings.isKinematic;
    Wake(b);
  }
  Queue(slot);
}

bool PhysicsWorld::Touching(ColliderId a, ColliderId b) const {
  return Exists(a) && Exists(b) &&
         Overlaps(CurrentPlacement(static_cast<int>(a.slot)).placed,
                  CurrentPlacement(static_cast<int>(b.slot)).placed);
}

BodyId PhysicsWorld::CreateBody(Vec3 position, Quat rotation, const BodySettings& settings) {
  const std::uint32_t slot = bodies_.Add();
  BodySlot& b = bodies_[slot];
  b = BodySlot{};
  b.position = position;
  b.rotation = glm::normalize(rotation);
  b.settings = settings;
  return {slot, bodies_.Generation(slot)};
}

void PhysicsWorld::DestroyBody(BodyId id) {
  if (!Exists(id)) return;
  BodySlot& b = body(id);
  // Detach unlinks the head, so the head is read anew on each pass until none is left. Each
  // collider is queued because its possible pairs depended on the body.
  while (b.firstCollider != -1) {
    const int slot = b.firstCollider;
    Detach(slot);
    Queue(slot);
  }
  bodies_.Remove(id.slot);
}

void PhysicsWorld::SetBodyPose(BodyId id, Vec3 position, Quat rotation, bool carryColliders) {
  if (!Exists(id)) return;
  BodySlot& b = body(id);
  // Normalized before the comparison because the stored rotation is too. An unchanged pose returns
  // without waking the body.
  rotation = glm::normalize(rotation);
  if (b.position == position && b.rotation == rotation) return;
  if (carryColliders) {
    MoveWithColliders(b, position, rotation);
  } else {
    b.position = position;
    b.rotation = rotation;
  }
  Wake(b);
}

void PhysicsWorld::SetSettings(BodyId id, const BodySettings& settings) {
  if (!Exists(id)) return;
  BodySlot& b = body(id);
  const bool kinematicChanged = b.settings.isKinematic != settings.isKinematic;
  b.settings = settings;
  // Either way the body starts from rest, and its colliders must pair by the new rules.
  if (kinematicChanged) {
    b.velocity = b.angularVelocity = Vec3(0);
    RefilterBodyColliders(b);
  }
  Wake(b);
}

void PhysicsWorld::SetVelocity(BodyId id, Vec3 velocity) {
  if (!Exists(id)) return;
  body(id).velocity = velocity;
  Wake(body(id));
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vec3 velocity) {
  if (!Exists(id)) return;
  body(id).angularVelocity = velocity;
  Wake(body(id));
}

void PhysicsWorld::AddImpulse(BodyId id, Vec3 impulse) {
  if (!Exists(id) || body(id).settings.isKinematic) return;
  BodySlot& b = body(id);
  // Brings the mass up to date before it is used. With an inverse mass of 0.5, an impulse of 4
  // adds 2 to the velocity.
  UpdateMass(b);
  b.velocity += impulse * b.mass.inverseMass;
  Wake(b);
}

void PhysicsWorld::AddAngularImpulse(BodyId id, Vec3 torque) {
  if (!Exists(id) || body(id).settings.isKinematic) return;
  BodySlot& b = body(id);
  UpdateMass(b);
  const glm::mat3 r = glm::mat3_cast(b.rotation);
  // The inverse inertia is in the body's frame: the transpose turns the torque into that frame,
  // and r turns the result back to the world's.
  b.angularVelocity += r * (b.mass.inverseInertia * (glm::transpose(r) * torque));
  Wake(b);
}

void PhysicsWorld::Step(float dt) {
  stats_ = {};
  events_.clear();
  // Runs before the bodies so that they meet colliders placed or changed since the last step.
  FindNewPairs();
  // With a zero step no body moves, but pairs, contacts and events are still brought up to date.
  if (dt > 0) {
    for (std::uint32_t slot = 0; slot < bodies_.Size(); ++slot) {
      if (bodies_.Used(slot) && !bodies_[slot].settings.isKinematic) StepBody(bodies_[slot], dt);
    }
  }
  FindNewPairs();
  UpdateContacts();
  SortEvents();
  stats_.triggerEvents = static_cast<int>(events_.size());
  stats_.contacts = contacts_.Count();
}

}  // namespace engine
