// The pairs of colliders whose fattened boxes meet, and their contacts, looked at once a step.
#include "engine/physics/PhysicsWorldState.h"

#include <algorithm>

#include "engine/physics/Overlap.h"

namespace engine {

void PhysicsWorldState::FindNewPairs() {
  stats_.proxiesMoved += static_cast<int>(moved_.size());
  movedKinematicSolids_.clear();
  for (const int slot : moved_) {
    if (!colliders_.Used(slot)) continue;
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
void PhysicsWorldState::PairAnew(int slot) {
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
void PhysicsWorldState::PairMovedKinematicSolids() {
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
void PhysicsWorldState::PairWith(int slot, int other) {
  // When both moved, the pair is made from the side of the lower slot.
  if (other == slot || (filters_[other].queued && other < slot)) return;
  const PairKind kind = Classify(slot, other);
  if (kind == PairKind::None || contacts_.Has(slot, other)) return;
  const bool slotFirst = filters_[slot].serial < filters_[other].serial;
  contacts_.Create(slotFirst ? slot : other, slotFirst ? other : slot, kind);
}

// Built when the first collider asks for it, so that a world of triggers alone keeps one tree.
void PhysicsWorldState::BuildTriggerTree() {
  triggerTreeBuilt_ = true;
  for (int slot = 0; slot < static_cast<int>(colliders_.Size()); ++slot) {
    if (colliders_.Used(slot) && filters_[slot].trigger) SetTriggerProxy(slot, true);
  }
}

// A waiting box holds its shape, so one beyond one of a placed box's faces needs no placement of its own.
[[gnu::always_inline]] inline bool PhysicsWorldState::Touches(int a, int b) {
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
[[gnu::always_inline]] inline void PhysicsWorldState::UpdateContact(int contact) {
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
void PhysicsWorldState::UpdateContacts() {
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

void PhysicsWorldState::SortEvents() {
  std::sort(events_.begin(), events_.end(), [&](const TriggerEvent& x, const TriggerEvent& y) {
    const std::uint32_t xa = filters_[x.a.slot].serial, ya = filters_[y.a.slot].serial;
    if (xa != ya) return xa < ya;
    return filters_[x.b.slot].serial < filters_[y.b.slot].serial;
  });
}

}  // namespace engine
