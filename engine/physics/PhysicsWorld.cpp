#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/EnclosingBox.h"
#include "engine/physics/Overlap.h"

namespace engine {

namespace {

Mat4 RigidInverse(const Mat4& m) {
  const glm::mat3 r = glm::transpose(glm::mat3(m));
  Mat4 out(r);
  out[3] = Vec4(-(r * Vec3(m[3])), 1);
  return out;
}

std::uint32_t NextGeneration(std::uint32_t g) {
  return g + 1 == 0 ? 1 : g + 1;
}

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

// ----- colliders -----

const PhysicsWorld::ColliderSlot& PhysicsWorld::collider(ColliderId id) const {
  static const ColliderSlot kNone;
  return Exists(id) ? colliders_[id.slot] : kNone;
}

PhysicsWorld::ColliderSlot& PhysicsWorld::collider(ColliderId id) {
  return colliders_[id.slot];
}

const PlacedShape& PhysicsWorld::Placed(ColliderId id) const {
  static const PlacedShape kNone;
  return Exists(id) ? CurrentPlacement(static_cast<int>(id.slot)).placed : kNone;
}

const PhysicsWorld::Placement& PhysicsWorld::CurrentPlacement(int slot) const {
  if (placements_[slot].stale) PlaceShape(slot);
  return placements_[slot];
}

void PhysicsWorld::PlaceShape(int slot) const {
  Placement& p = placements_[slot];
  p.placed = Place(colliders_[slot].shape, colliders_[slot].pose);
  p.bounds = p.placed.Bounds();
  p.stale = false;
}

ColliderId PhysicsWorld::CreateCollider(const Shape& shape, const Mat4& pose, bool isTrigger, void* user) {
  int slot;
  if (freeColliders_.empty()) {
    colliders_.emplace_back();
    filters_.emplace_back();
    placements_.emplace_back();
    slot = static_cast<int>(colliders_.size()) - 1;
    contacts_.Reserve(slot + 1);
  } else {
    slot = freeColliders_.back();
    freeColliders_.pop_back();
  }
  ColliderSlot& c = colliders_[slot];
  const std::uint32_t generation = NextGeneration(c.generation);
  c = ColliderSlot{};
  c.generation = generation;
  c.shape = shape;
  c.boundable = BoundableBox::Of(shape);
  c.pose = pose;
  c.user = user;
  c.alive = true;
  PlaceShape(slot);
  Filter& f = filters_[slot];
  const Filter kept = f;
  f = Filter{};
  f.queued = kept.queued;
  f.changed = kept.changed;
  f.serial = nextSerial_++;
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
  filters_[slot].kinematicSolid = false;
  colliders_[slot].alive = false;
  colliders_[slot].user = nullptr;
  freeColliders_.push_back(slot);
}

// A queued collider left its fattened box or changed how it pairs: its contacts need a look too.
// Every change of how a collider pairs queues it, so this is where it moves to the tree it now belongs in.
void PhysicsWorld::Queue(int slot) {
  MarkChanged(slot);
  filters_[slot].requeued = true;
  if (filters_[slot].kinematicSolid != IsKinematicSolid(filters_[slot])) SwitchBroadphase(slot);
  if (filters_[slot].queued) return;
  filters_[slot].queued = true;
  moved_.push_back(slot);
}

void PhysicsWorld::MarkChanged(int slot) {
  if (filters_[slot].changed) return;
  filters_[slot].changed = true;
  changed_.push_back(slot);
}

// A collider keeps its fattened box as it moves between the big tree and the list of kinematic solids;
// outside that list its box is its bounds, also when it becomes a kinematic solid.
void PhysicsWorld::SwitchBroadphase(int slot) {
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

void PhysicsWorld::AddToBroadphase(int slot) {
  Filter& f = filters_[slot];
  if (f.kinematicSolid) {
    kinematicSolids_.push_back(slot);
  } else {
    f.proxy = tree_.Adopt(f.fat, slot);
  }
}

void PhysicsWorld::RemoveFromBroadphase(int slot) {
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
void PhysicsWorld::MoveCollider(int slot, const Mat4& pose) {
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

void PhysicsWorld::RefitFattened(int slot, Float4 min, Float4 max) {
  placements_[slot].stale = true;
  MarkChanged(slot);
  Aabb box;
  Store(box, min, max);
  RefitFattened(slot, box, filters_[slot].box);
}

void PhysicsWorld::TightenBox(int slot) {
  Filter& f = filters_[slot];
  if (f.loose && !f.kinematicSolid) f.box = CurrentPlacement(slot).bounds;
  f.loose = false;
}

void PhysicsWorld::MoveAndPlace(int slot, const Mat4& pose) {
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

void PhysicsWorld::RefitFattened(int slot, const Aabb& box, Aabb before) {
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

void PhysicsWorld::SetShape(ColliderId id, const Shape& shape) {
  if (!Exists(id)) return;
  TightenBox(static_cast<int>(id.slot));
  collider(id).shape = shape;
  collider(id).boundable = BoundableBox::Of(shape);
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

void PhysicsWorld::SetTriggerProxy(int slot, bool isTrigger) {
  Filter& f = filters_[slot];
  f.trigger = isTrigger;
  if (isTrigger && triggerTreeBuilt_ && f.triggerProxy == -1)
    f.triggerProxy = triggerTree_.Adopt(f.fat, slot);
  if (!isTrigger && f.triggerProxy != -1) {
    triggerTree_.Destroy(f.triggerProxy);
    f.triggerProxy = -1;
  }
}

void PhysicsWorld::Detach(int slot) {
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

void PhysicsWorld::Attach(ColliderId id, BodyId bodyId) {
  if (!Exists(id) || collider(id).body == bodyId) return;
  const int slot = static_cast<int>(id.slot);
  Detach(slot);
  if (Exists(bodyId)) {
    BodySlot& b = body(bodyId);
    ColliderSlot& c = collider(id);
    c.body = bodyId;
    c.nextInBody = b.firstCollider;
    b.firstCollider = slot;
    filters_[slot].body = static_cast<int>(bodyId.slot);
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

PairKind PhysicsWorld::Classify(int a, int b) const {
  const Filter& fa = filters_[a];
  const Filter& fb = filters_[b];
  if (fa.body == fb.body) return PairKind::None;  // one body, or no body on either side
  if (fa.trigger || fb.trigger) return PairKind::Trigger;
  const bool movingOnFixed = (fa.dynamic && fb.body == -1) || (fb.dynamic && fa.body == -1);
  return movingOnFixed ? PairKind::Solid : PairKind::None;
}

// ----- bodies -----

const PhysicsWorld::BodySlot& PhysicsWorld::body(BodyId id) const {
  static const BodySlot kNone;
  return Exists(id) ? bodies_[id.slot] : kNone;
}

PhysicsWorld::BodySlot& PhysicsWorld::body(BodyId id) {
  return bodies_[id.slot];
}

bool PhysicsWorld::Exists(BodyId id) const {
  return id && id.slot < bodies_.size() && bodies_[id.slot].alive &&
         bodies_[id.slot].generation == id.generation;
}

BodyId PhysicsWorld::CreateBody(Vec3 position, Quat rotation, const BodySettings& settings) {
  int slot;
  if (freeBodies_.empty()) {
    bodies_.emplace_back();
    slot = static_cast<int>(bodies_.size()) - 1;
  } else {
    slot = freeBodies_.back();
    freeBodies_.pop_back();
  }
  BodySlot& b = bodies_[slot];
  const std::uint32_t generation = NextGeneration(b.generation);
  b = BodySlot{};
  b.generation = generation;
  b.position = position;
  b.rotation = glm::normalize(rotation);
  b.settings = settings;
  b.alive = true;
  return {static_cast<std::uint32_t>(slot), generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
  if (!Exists(id)) return;
  BodySlot& b = body(id);
  while (b.firstCollider != -1) {
    const int slot = b.firstCollider;
    Detach(slot);
    Queue(slot);
  }
  b.alive = false;
  freeBodies_.push_back(static_cast<int>(id.slot));
}

Mat4 PhysicsWorld::BodyMatrix(const BodySlot& b) const {
  Mat4 m = glm::mat4_cast(b.rotation);
  m[3] = Vec4(b.position, 1);
  return m;
}

void PhysicsWorld::SetBodyPose(BodyId id, Vec3 position, Quat rotation, bool carryColliders) {
  if (!Exists(id)) return;
  BodySlot& b = body(id);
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

void PhysicsWorld::MoveWithColliders(BodySlot& b, Vec3 position, Quat rotation) {
  const Mat4 undo = RigidInverse(BodyMatrix(b));
  b.position = position;
  b.rotation = rotation;
  const Mat4 move = BodyMatrix(b) * undo;
  for (int slot = b.firstCollider; slot != -1; slot = colliders_[slot].nextInBody) {
    MoveCollider(slot, move * colliders_[slot].pose);
  }
}

void PhysicsWorld::RefilterBodyColliders(const BodySlot& b) {
  for (int slot = b.firstCollider; slot != -1; slot = colliders_[slot].nextInBody) {
    filters_[slot].dynamic = !b.settings.isKinematic;
    Queue(slot);
  }
}

void PhysicsWorld::SetSettings(BodyId id, const BodySettings& settings) {
  if (!Exists(id)) return;
  BodySlot& b = body(id);
  const bool kinematicChanged = b.settings.isKinematic != settings.isKinematic;
  b.settings = settings;
  if (kinematicChanged) {
    b.velocity = b.angularVelocity = Vec3(0);
    RefilterBodyColliders(b);
  }
  Wake(b);
}

void PhysicsWorld::Wake(BodySlot& b) {
  b.asleep = false;
  b.stillTime = 0;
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
  UpdateMass(b);
  b.velocity += impulse * b.mass.inverseMass;
  Wake(b);
}

void PhysicsWorld::AddAngularImpulse(BodyId id, Vec3 torque) {
  if (!Exists(id) || body(id).settings.isKinematic) return;
  BodySlot& b = body(id);
  UpdateMass(b);
  const glm::mat3 r = glm::mat3_cast(b.rotation);
  b.angularVelocity += r * (b.mass.inverseInertia * (glm::transpose(r) * torque));
  Wake(b);
}

// Also records each collider's pose in the body's frame, which the step uses to carry it along.
void PhysicsWorld::UpdateMass(BodySlot& b) {
  const Mat4 undo = RigidInverse(BodyMatrix(b));
  Aabb bounds;
  bool any = false;
  for (int slot = b.firstCollider; slot != -1; slot = colliders_[slot].nextInBody) {
    ColliderSlot& c = colliders_[slot];
    c.bodyLocal = undo * c.pose;
    const Aabb local = Place(c.shape, c.bodyLocal).Bounds();
    bounds = any ? Aabb::Union(bounds, local) : local;
    any = true;
  }
  if (!any) bounds = {Vec3(-0.5f), Vec3(0.5f)};
  b.mass = MassProperties::OfBox(b.settings.mass, bounds);
}

// ----- the step -----

void PhysicsWorld::Step(float dt) {
  stats_ = {};
  events_.clear();
  FindNewPairs();
  if (dt > 0) {
    for (BodySlot& b : bodies_) {
      if (b.alive && !b.settings.isKinematic) StepBody(b, dt);
    }
  }
  FindNewPairs();
  UpdateContacts();
  SortEvents();
  stats_.triggerEvents = static_cast<int>(events_.size());
  stats_.contacts = contacts_.Count();
}

void PhysicsWorld::FindNewPairs() {
  stats_.proxiesMoved += static_cast<int>(moved_.size());
  movedKinematicSolids_.clear();
  for (const int slot : moved_) {
    if (!colliders_[slot].alive) continue;
    if (filters_[slot].kinematicSolid) {
      movedKinematicSolids_.push_back(slot);
    } else {
      PairAnew(slot);
    }
  }
  PairMovedKinematicSolids();
  for (const int slot : moved_) filters_[slot].queued = false;
  moved_.clear();
}

// The order of the new pairs matters only among solid ones (the order of a body's contact points), and
// kinematic solids make none (they pair with triggers alone, in PairMovedKinematicSolids). Only a trigger
// pairs with a kinematic solid.
void PhysicsWorld::PairAnew(int slot) {
  const Filter& f = filters_[slot];
  auto pairIn = [&](const DynamicTree& tree) {
    tree.Query(f.fat, [&](int proxy) {
      PairWith(slot, tree.User(proxy));
      return true;
    });
  };
  pairIn(tree_);
  if (!f.trigger) return;
  for (const int solid : kinematicSolids_) {
    if (filters_[solid].fat.Overlaps(f.fat)) PairWith(slot, solid);
  }
}

// The kinematic solids that moved in a step are mostly those of one running rig: the triggers near all of
// them are found with one walk of the tree, and each is paired with those its own fattened box meets.
void PhysicsWorld::PairMovedKinematicSolids() {
  if (movedKinematicSolids_.empty()) return;
  if (!triggerTreeBuilt_) BuildTriggerTree();
  Aabb reach = filters_[movedKinematicSolids_[0]].fat;
  for (const int solid : movedKinematicSolids_) reach = Aabb::Union(reach, filters_[solid].fat);
  nearTriggers_.clear();
  triggerTree_.Query(reach, [&](int proxy) {
    nearTriggers_.push_back(triggerTree_.User(proxy));
    return true;
  });
  for (const int solid : movedKinematicSolids_) {
    for (const int trigger : nearTriggers_) {
      if (filters_[trigger].fat.Overlaps(filters_[solid].fat)) PairWith(solid, trigger);
    }
  }
}

// `other`'s fattened box overlaps the collider's.
void PhysicsWorld::PairWith(int slot, int other) {
  // When both moved, the pair is made from the side of the lower slot.
  if (other == slot || (filters_[other].queued && other < slot)) return;
  const PairKind kind = Classify(slot, other);
  if (kind == PairKind::None || contacts_.Has(slot, other)) return;
  const bool slotFirst = filters_[slot].serial < filters_[other].serial;
  contacts_.Create(slotFirst ? slot : other, slotFirst ? other : slot, kind);
}

// Built when the first collider asks for it, so that a world of triggers alone keeps one tree.
void PhysicsWorld::BuildTriggerTree() {
  triggerTreeBuilt_ = true;
  for (int slot = 0; slot < static_cast<int>(colliders_.size()); ++slot) {
    if (colliders_[slot].alive && filters_[slot].trigger) SetTriggerProxy(slot, true);
  }
}

// A waiting box holds its shape, so one beyond one of a placed box's faces needs no placement of its own.
[[gnu::always_inline]] inline bool PhysicsWorld::Touches(int a, int b) {
  const bool waitingA = placements_[a].stale;
  if (waitingA != placements_[b].stale) {
    const int waiting = waitingA ? a : b;
    if (ApartByFace(placements_[waitingA ? b : a].placed, filters_[waiting].box)) return false;
  }
  const Placement& pa = CurrentPlacement(a);
  const Placement& pb = CurrentPlacement(b);
  if (!pa.bounds.Overlaps(pb.bounds)) return false;
  ++stats_.shapeTests;
  return Overlaps(pa.placed, pb.placed);
}

// Inlined into both passes of UpdateContacts: the crowd pass calls it for every contact of the pool.
// A pair whose colliders were not queued since its last look keeps its fattened boxes and filters, so it
// still pairs, and as the same kind: only whether it touches needs a look.
[[gnu::always_inline]] inline void PhysicsWorld::UpdateContact(int contact) {
  Contact& c = contacts_[contact];
  const Filter& fa = filters_[c.collider[0]];
  const Filter& fb = filters_[c.collider[1]];
  if (fa.requeued || fb.requeued || c.checkedStep == 0) {
    const PairKind kind = Classify(c.collider[0], c.collider[1]);
    if (kind == PairKind::None || !fa.fat.Overlaps(fb.fat)) {
      contacts_.Destroy(contact);
      return;
    }
    if (kind != c.kind) {
      c.kind = kind;
      c.touching = false;
    }
  }
  c.checkedStep = stepCount_;
  if (c.kind != PairKind::Trigger) return;
  ++stats_.pairsTested;
  // The boxes hold the bounds, so only a pair whose boxes meet needs its shapes placed.
  const bool touching = fa.box.Overlaps(fb.box) && Touches(c.collider[0], c.collider[1]);
  if (touching && !c.touching) events_.push_back({IdOf(c.collider[0]), IdOf(c.collider[1])});
  c.touching = touching;
}

// A pair neither of whose colliders moved or changed since the last step keeps its fattened boxes, kind and
// shapes, so its state stands; only the contacts of changed colliders are looked at, each once. A collider's
// flags are cleared only after its contacts had their look.
void PhysicsWorld::UpdateContacts() {
  if (++stepCount_ == 0) stepCount_ = 1;  // new contacts hold 0
  // When most colliders moved (a crowd), one pass over the pool in memory order beats walking their lists;
  // the pairs of still colliders it looks at come out as they were.
  const bool crowd = changed_.size() * 2 > static_cast<std::size_t>(ColliderCount());
  if (crowd) {
    for (int contact = 0; contact < contacts_.Capacity(); ++contact) {
      if (contacts_[contact].alive) UpdateContact(contact);
    }
  }
  // A destroyed collider's list is empty, so it needs no test of its own.
  for (const int slot : changed_) {
    if (!crowd) {
      for (int contact = contacts_.First(slot); contact != -1;) {
        const int next = contacts_.Next(contact, slot);
        if (contacts_[contact].checkedStep != stepCount_) UpdateContact(contact);
        contact = next;
      }
    }
    filters_[slot].changed = false;
    filters_[slot].requeued = false;
  }
  changed_.clear();
}

void PhysicsWorld::SortEvents() {
  std::sort(events_.begin(), events_.end(), [&](const TriggerEvent& x, const TriggerEvent& y) {
    const std::uint32_t xa = filters_[x.a.slot].serial, ya = filters_[y.a.slot].serial;
    if (xa != ya) return xa < ya;
    return filters_[x.b.slot].serial < filters_[y.b.slot].serial;
  });
}

void PhysicsWorld::GatherPoints(const BodySlot& b, float margin, bool anyWillDo) {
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

void PhysicsWorld::StepBody(BodySlot& b, float dt) {
  constexpr float kRestingMargin = 0.02f;
  UpdateMass(b);
  if (b.asleep) {
    // Asleep on the track until the track goes away: one point of it is enough to know.
    GatherPoints(b, kRestingMargin, true);
    if (!b.settings.useGravity || !points_.empty()) return;
    Wake(b);
  }
  ++stats_.awakeBodies;
  const BodySettings& s = b.settings;
  if (s.useGravity) b.velocity += kGravity * dt;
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
    if (spin > maxSpin) motion.angularVelocity *= maxSpin / spin;
  };
  clampSpin();
  solver_.Solve(motion, points_, dt, material_);
  clampSpin();

  motion.centre += motion.velocity * dt;
  const Vec3 w = motion.angularVelocity;
  b.rotation = glm::normalize(b.rotation + Quat(0, w.x, w.y, w.z) * b.rotation * (0.5f * dt));
  solver_.Bounce(motion, material_);
  clampSpin();

  b.velocity = motion.velocity;
  b.angularVelocity = motion.angularVelocity;
  b.position = motion.centre - glm::mat3_cast(b.rotation) * b.mass.centre;
  const Mat4 pose = BodyMatrix(b);
  for (int slot = b.firstCollider; slot != -1; slot = colliders_[slot].nextInBody) {
    MoveCollider(slot, pose * colliders_[slot].bodyLocal);
  }
  Settle(b, dt);
}

void PhysicsWorld::Settle(BodySlot& b, float dt) {
  constexpr float kStillSpeed = 0.05f;
  constexpr float kSleepAfter = 0.5f;
  const bool still = glm::length(b.velocity) < kStillSpeed && glm::length(b.angularVelocity) < kStillSpeed;
  b.stillTime = still ? b.stillTime + dt : 0;
  if (b.stillTime >= kSleepAfter) {
    b.asleep = true;
    b.velocity = b.angularVelocity = Vec3(0);
  }
}

}  // namespace engine
