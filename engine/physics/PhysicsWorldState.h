// What PhysicsWorld keeps and how it steps: the colliders, bodies and contacts by slot, the broadphase, and
// the placement of the shapes. Only PhysicsWorld (PhysicsWorld.h) uses it; its parts are defined in
// ColliderPlacement.cpp, PairFinding.cpp and BodyStep.cpp.
//
// A step, in order:
//   1. New pairs: colliders that left their fattened boxes are queried against the broadphase tree. The
//      colliders that can pair with triggers alone (the solid colliders of a kinematic body, such as a
//      running player's arms and legs: "kinematic solids") are kept apart in a plain list, which a moved
//      trigger walks box by box, and they query a second tree that holds only the triggers, with the same
//      fattened boxes; it is made when the first of them asks. Kinematic solids move every step, so they
//      leave the big tree alone, and one that leaves its fattened box only gets a new one: a handful of them
//      costs less to walk than to keep sorted in a tree.
//   2. Bodies: each awake dynamic body gets gravity and damping, is pushed out of the static solid colliders
//      it touches, is moved (semi-implicit Euler) and carries its colliders along.
//   3. New pairs again, for the colliders the bodies moved.
//   4. Contacts: only the pairs of colliders that moved or changed since the last step are looked at (the
//      others stand as they were, and so does their result). Pairs whose fattened boxes parted are dropped;
//      trigger pairs get the exact overlap test, and a pair that starts to overlap records an enter event.
//      A moved kinematic solid box is bounded for the trees straight from its matrix, and placed exactly
//      only when a pair needs its shape: most have no trigger near most of the time. Any other box moved
//      inside its fattened box is bounded so too, its exact bounds worked out only once it leaves.
//      Events are sorted by the two colliders' creation order, so the same scene always reports in the same
//      order.

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SlotPool.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/ContactList.h"
#include "engine/physics/ContactPoints.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/DynamicTree.h"
#include "engine/physics/EnclosingBox.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/Shape.h"

namespace engine {

class PhysicsWorldState {
 protected:
  // A collider is kept in three arrays by slot: what pairing reads for every candidate pair, where its shape
  // stands, and the rest (in the pool, which hands out the slots).
  struct ColliderSlot {
    Shape shape;
    BoundableBox boundable;  // the shape as the enclosing box reads it
    Mat4 pose{1};
    Mat4 bodyLocal{1};  // pose in its body's frame, held during a step
    void* user = nullptr;
    BodyId body;
    int nextInBody = -1;
  };
  struct Filter {
    std::uint32_t serial = 0;
    int proxy = -1;         // in the big tree, unless a kinematic solid
    int triggerProxy = -1;  // in the tree of triggers, while it is one
    int body = -1;          // slot of the body, -1 for none
    bool trigger = false;
    bool dynamic = false;         // on a body that is not kinematic
    bool queued = false;          // in the list of colliders to pair anew
    bool changed = false;         // in the list of colliders whose contacts need a look
    bool requeued = false;        // queued since then: its fattened box or how it pairs may differ
    bool kinematicSolid = false;  // in the list of kinematic solids instead of the big tree
    bool loose = false;           // `box` holds the bounds but may be larger than they are
    // What the trees know: the bounds of the placed shape (for a kinematic solid, or a box moved inside its
    // fattened box, a box that holds them) and the fattened box its proxies have (a kinematic solid's own,
    // as it has no proxy).
    Aabb box;
    Aabb fat;
  };
  // Where a collider's shape stands. The rules of its states:
  // - `stale`: the pose moved since `placed` and `bounds` were worked out; CurrentPlacement works them out
  //   again when a pair or a caller needs them. A move that stays inside the fattened box leaves it stale.
  // - `Filter::loose`: `Filter::box` is the enclosing box from the matrix (EnclosingBox.h), which holds the
  //   bounds but is larger. A kinematic solid's box is taken as it is; any other box is tightened to the
  //   exact bounds (TightenBox) before it is taken for where the box stood: when it leaves its fattened box,
  //   changes shape or moves between the tree and the list.
  // - A box that leaves its fattened box gets a new one (RefitFattened) and is queued to pair anew.
  struct Placement {
    PlacedShape placed;
    Aabb bounds;
    bool stale = false;
  };
  struct BodySlot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    BodySettings settings;
    MassProperties mass;
    int firstCollider = -1;
    float stillTime = 0;
    bool asleep = false;
  };

  static constexpr Vec3 kGravity{0, -9.81f, 0};

  PhysicsWorldState() { points_.reserve(ContactSolver::kRows); }

  bool Exists(ColliderId id) const { return id && colliders_.Live(id.slot, id.generation); }
  bool Exists(BodyId id) const;
  int ColliderCount() const { return tree_.ProxyCount() + static_cast<int>(kinematicSolids_.size()); }

  const ColliderSlot& collider(ColliderId id) const;
  ColliderSlot& collider(ColliderId id);
  const BodySlot& body(BodyId id) const;
  BodySlot& body(BodyId id);
  ColliderId IdOf(int slot) const { return {static_cast<std::uint32_t>(slot), colliders_.Generation(slot)}; }
  Mat4 BodyMatrix(const BodySlot& b) const;
  // Moves the body to the pose with its colliders.
  void MoveWithColliders(BodySlot& b, Vec3 position, Quat rotation);

  static bool IsKinematicSolid(const Filter& f) { return !f.trigger && f.body != -1 && !f.dynamic; }
  // The placement brought up to the collider's pose.
  const Placement& CurrentPlacement(int slot) const;
  void PlaceShape(int slot) const;
  // Moves the collider between the big tree and the list of kinematic solids.
  void SwitchBroadphase(int slot);
  // Puts the collider in the big tree or the list of kinematic solids, as `kinematicSolid` says, with the
  // fattened box it has; RemoveFromBroadphase takes it out again.
  void AddToBroadphase(int slot);
  void RemoveFromBroadphase(int slot);

  void Queue(int slot);
  void MarkChanged(int slot);
  // Every move of a collider's pose comes here.
  void MoveCollider(int slot, const Mat4& pose);
  // The part of MoveCollider that places the shape exactly.
  void MoveAndPlace(int slot, const Mat4& pose);
  // Makes a loose box outside the list of kinematic solids the bounds of the shape where it stands.
  void TightenBox(int slot);
  // The part of MoveCollider for a box that left its fattened box (`before` is where it stood).
  void RefitFattened(int slot, const Aabb& box, Aabb before);
  // The same for a kinematic solid's enclosing box.
  void RefitFattened(int slot, Float4 min, Float4 max);
  void RefilterBodyColliders(const BodySlot& b);
  void Detach(int slot);
  void Wake(BodySlot& b);
  PairKind Classify(int a, int b) const;

  void FindNewPairs();
  void PairAnew(int slot);
  void PairWith(int slot, int other);
  void PairMovedKinematicSolids();
  void SetTriggerProxy(int slot, bool isTrigger);
  void BuildTriggerTree();
  void UpdateContacts();
  void UpdateContact(int contact);
  // Whether the shapes of two colliders whose boxes meet overlap.
  bool Touches(int a, int b);
  void SortEvents();
  void StepBody(BodySlot& b, float dt);
  void UpdateMass(BodySlot& b);
  // The contact points of the body's solid colliders with the track; `anyWillDo` stops at the first pair
  // that gives some.
  void GatherPoints(const BodySlot& b, float margin, bool anyWillDo = false);
  void Settle(BodySlot& b, float dt);

  SlotPool<ColliderSlot> colliders_;
  std::vector<Filter> filters_;
  mutable std::vector<Placement> placements_;
  SlotPool<BodySlot> bodies_;
  std::vector<int> moved_;
  std::vector<int> changed_;
  std::vector<TriggerEvent> events_;
  std::vector<ContactPoint> points_;
  DynamicTree tree_;
  std::vector<int> kinematicSolids_;  // by slot, in the order they became kinematic solids
  std::vector<int> movedKinematicSolids_;
  std::vector<int> nearTriggers_;
  DynamicTree triggerTree_;
  bool triggerTreeBuilt_ = false;
  ContactList contacts_;
  ContactSolver solver_;
  ContactMaterial material_;
  StepStats stats_;
  std::uint32_t nextSerial_ = 1;
  std::uint32_t stepCount_ = 0;
};

}  // namespace engine
