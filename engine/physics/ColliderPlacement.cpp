// Where each collider stands: its move, its placement, its boxes in the broadphase, and its queue to pair
// anew (the states are described beside Placement in PhysicsWorldState.h).
#include "engine/physics/PhysicsWorldState.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// A box's six floats as two overlapping loads of four, (min, max.x) and (min.z, max), so that a box worked
// out in lanes is checked and stored without taking its lanes apart.
static_assert(sizeof(Aabb) == 24);

bool Holds(const Aabb& fat, Float4 min, Float4 max) {
  Float4 low, high;
  std::memcpy(&low, &fat, sizeof low);
  std::memcpy(&high, reinterpret_cast<const char*>(&fat) + 8, sizeof high);
  const auto inside = (low <= min) & (max <= Shuffle<1, 2, 3, 3>(high));
  return !AnyOfThree(AsBits(~inside));
}

void Store(Aabb& box, Float4 min, Float4 max) {
  // The fourth lane of `min` lands on max.x, written next.
  std::memcpy(reinterpret_cast<char*>(&box), &min, sizeof min);
  std::memcpy(reinterpret_cast<char*>(&box) + 12, &max, 12);
}

}  // namespace

const PhysicsWorldState::ColliderSlot& PhysicsWorldState::collider(ColliderId id) const {
  static const ColliderSlot kNone;
  return Exists(id) ? colliders_[id.slot] : kNone;
}

PhysicsWorldState::ColliderSlot& PhysicsWorldState::collider(ColliderId id) {
  return colliders_[id.slot];
}

const PhysicsWorldState::Placement& PhysicsWorldState::CurrentPlacement(int slot) const {
  if (placements_[slot].stale) PlaceShape(slot);
  return placements_[slot];
}

void PhysicsWorldState::PlaceShape(int slot) const {
  Placement& p = placements_[slot];
  p.placed = Place(colliders_[slot].shape, colliders_[slot].pose);
  p.bounds = p.placed.Bounds();
  p.stale = false;
}

// A queued collider left its fattened box or changed how it pairs: its contacts need a look too.
// Every change of how a collider pairs queues it, so this is where it moves to the tree it now belongs in.
void PhysicsWorldState::Queue(int slot) {
  MarkChanged(slot);
  filters_[slot].requeued = true;
  if (filters_[slot].kinematicSolid != IsKinematicSolid(filters_[slot])) SwitchBroadphase(slot);
  if (filters_[slot].queued) return;
  filters_[slot].queued = true;
  moved_.push_back(slot);
}

void PhysicsWorldState::MarkChanged(int slot) {
  if (filters_[slot].changed) return;
  filters_[slot].changed = true;
  changed_.push_back(slot);
}

// A collider keeps its fattened box as it moves between the big tree and the list of kinematic solids;
// outside that list its box is its bounds, also when it becomes a kinematic solid.
void PhysicsWorldState::SwitchBroadphase(int slot) {
  Filter& f = filters_[slot];
  TightenBox(slot);
  RemoveFromBroadphase(slot);
  f.kinematicSolid = !f.kinematicSolid;
  if (!f.kinematicSolid) {
    PlaceShape(slot);
    f.box = placements_[slot].bounds;
  }
  AddToBroadphase(slot);
}

void PhysicsWorldState::AddToBroadphase(int slot) {
  Filter& f = filters_[slot];
  if (f.kinematicSolid) {
    kinematicSolids_.push_back(slot);
    movedKinematicSolids_.reserve(kinematicSolids_.capacity());
  } else {
    f.proxy = tree_.Adopt(f.fat, slot);
  }
}

void PhysicsWorldState::RemoveFromBroadphase(int slot) {
  Filter& f = filters_[slot];
  if (f.kinematicSolid) {
    kinematicSolids_.erase(std::find(kinematicSolids_.begin(), kinematicSolids_.end(), slot));
  } else {
    tree_.Destroy(f.proxy);
    f.proxy = -1;
  }
}

// A box's move that stays inside its fattened box (most do) makes no call, so that it needs no frame, and
// leaves its placement until a pair needs it. Outside the list of kinematic solids the box it takes then is
// loose: it is made exact before it is taken for where the box stood.
void PhysicsWorldState::MoveCollider(int slot, const Mat4& pose) {
  ColliderSlot& c = colliders_[slot];
  Filter& f = filters_[slot];
  Float4 min, max;
  const bool bounded = EnclosingBox(c.boundable, pose, min, max);
  if (bounded && Holds(f.fat, min, max)) {
    c.pose = pose;
    placements_[slot].stale = true;
    f.loose = true;
    Store(f.box, min, max);
    return MarkChanged(slot);
  }
  if (!bounded || !f.kinematicSolid) return MoveAndPlace(slot, pose);
  c.pose = pose;
  RefitFattened(slot, min, max);
}

void PhysicsWorldState::RefitFattened(int slot, Float4 min, Float4 max) {
  placements_[slot].stale = true;
  MarkChanged(slot);
  Aabb box;
  Store(box, min, max);
  RefitFattened(slot, box, filters_[slot].box);
}

void PhysicsWorldState::TightenBox(int slot) {
  Filter& f = filters_[slot];
  if (f.loose && !f.kinematicSolid) f.box = CurrentPlacement(slot).bounds;
  f.loose = false;
}

void PhysicsWorldState::MoveAndPlace(int slot, const Mat4& pose) {
  TightenBox(slot);
  colliders_[slot].pose = pose;
  Filter& f = filters_[slot];
  const Aabb before = f.box;
  PlaceShape(slot);
  const Aabb& box = placements_[slot].bounds;
  MarkChanged(slot);
  if (f.fat.Contains(box)) {
    f.box = box;
    return;
  }
  RefitFattened(slot, box, before);
}

void PhysicsWorldState::RefitFattened(int slot, const Aabb& box, Aabb before) {
  Filter& f = filters_[slot];
  const Vec3 displacement = box.Centre() - before.Centre();
  f.box = box;
  if (f.kinematicSolid) {
    bool grew = false;
    f.fat = DynamicTree::Refattened(f.fat, f.box, displacement, grew);
  } else {
    tree_.Move(f.proxy, f.box, displacement);
    f.fat = tree_.FatBox(f.proxy);
  }
  // Both trees decide on a leaf's box alone, so its copy among the triggers takes the same box.
  if (f.triggerProxy != -1) triggerTree_.Move(f.triggerProxy, f.box, displacement);
  Queue(slot);
}

void PhysicsWorldState::SetTriggerProxy(int slot, bool isTrigger) {
  Filter& f = filters_[slot];
  f.trigger = isTrigger;
  if (isTrigger && triggerTreeBuilt_ && f.triggerProxy == -1) {
    f.triggerProxy = triggerTree_.Adopt(f.fat, slot);
    // Every trigger may be near the running rig at once.
    const auto triggers = static_cast<std::size_t>(triggerTree_.ProxyCount());
    if (nearTriggers_.capacity() < triggers) nearTriggers_.reserve(2 * triggers);
  }
  if (!isTrigger && f.triggerProxy != -1) {
    triggerTree_.Destroy(f.triggerProxy);
    f.triggerProxy = -1;
  }
}

void PhysicsWorldState::Detach(int slot) {
  ColliderSlot& c = colliders_[slot];
  if (!c.body) return;
  BodySlot& b = bodies_[c.body.slot];
  for (int* link = &b.firstCollider; *link != -1; link = &colliders_[*link].nextInBody) {
    if (*link == slot) {
      *link = c.nextInBody;
      break;
    }
  }
  c.nextInBody = -1;
  c.body = {};
  filters_[slot].body = -1;
  filters_[slot].dynamic = false;
  MarkChanged(slot);
  Wake(b);
}

PairKind PhysicsWorldState::Classify(int a, int b) const {
  const Filter& fa = filters_[a];
  const Filter& fb = filters_[b];
  if (fa.body == fb.body) return PairKind::None;  // one body, or no body on either side
  if (fa.trigger || fb.trigger) return PairKind::Trigger;
  const bool movingOnFixed = (fa.dynamic && fb.body == -1) || (fb.dynamic && fa.body == -1);
  return movingOnFixed ? PairKind::Solid : PairKind::None;
}

}  // namespace engine
