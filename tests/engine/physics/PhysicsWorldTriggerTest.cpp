#include <gtest/gtest.h>

#include <vector>

#include "Poses.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using physics_test::Pose;

struct Entry {
  ColliderId a, b;
  friend bool operator==(const Entry&, const Entry&) = default;
};

class TriggerWorld : public testing::Test {
 protected:
  std::vector<Entry> StepAndCollect(float dt = PhysicsWorld::kDefaultStep) {
    world.Step(dt);
    std::vector<Entry> out;
    for (const TriggerEvent& e : world.TriggerEvents()) out.push_back({e.a, e.b});
    return out;
  }

  // A kinematic ball that the test moves by hand, as an animated player piece.
  ColliderId MovingBall(Vec3 at, float radius = 0.5f) {
    const BodyId body = world.CreateBody(at, Quat(1, 0, 0, 0), {.useGravity = false, .isKinematic = true});
    const ColliderId ball = world.CreateCollider(Shape::Sphere(Vec3(0), radius), Pose(at));
    world.Attach(ball, body);
    return ball;
  }

  void MoveTo(ColliderId ball, Vec3 at) { world.SetBodyPose(world.AttachedBody(ball), at, Quat(1, 0, 0, 0)); }

  PhysicsWorld world;
};

TEST_F(TriggerWorld, EntersOncePerEntryAndAgainAfterLeaving) {
  const ColliderId gate = world.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose({0, 0, 0}), true);
  const ColliderId ball = MovingBall({-3, 0, 0});
  std::vector<int> enterSteps;
  // Across the gate and back: x from -3 to 3 and back to -3 in steps of 0.1.
  for (int i = 0; i <= 120; ++i) {
    const float x = i <= 60 ? -3 + i * 0.1f : 3 - (i - 60) * 0.1f;
    MoveTo(ball, {x, 0, 0});
    for (const Entry& e : StepAndCollect()) {
      EXPECT_EQ(e, (Entry{gate, ball}));
      enterSteps.push_back(i);
    }
  }
  // The ball (radius 0.5) first touches the gate (half size 0.5) at |x| = 1.
  EXPECT_EQ(enterSteps, (std::vector<int>{20, 80}));
}

// The gate changes what it is while the ball keeps moving inside it: each step the ball alone moves, the pair
// must still be seen as what the gate is now.
TEST_F(TriggerWorld, AGateThatStopsAndStartsBeingATriggerAroundAMovingBallEntersAgain) {
  const ColliderId gate = world.CreateCollider(Shape::Box(Vec3(0), Vec3(4)), Pose({0, 0, 0}), true);
  const ColliderId ball = MovingBall({-0.5f, 0, 0}, 0.2f);
  std::vector<int> enterSteps;
  for (int i = 0; i < 12; ++i) {
    if (i == 4) world.SetTrigger(gate, false);
    if (i == 8) world.SetTrigger(gate, true);
    MoveTo(ball, {-0.5f + i * 0.05f, 0, 0});
    if (!StepAndCollect().empty()) enterSteps.push_back(i);
  }
  EXPECT_EQ(enterSteps, (std::vector<int>{0, 8}));
}

TEST_F(TriggerWorld, LeavingByAHairAndComingBackEntersAgain) {
  const ColliderId gate = world.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose({0, 0, 0}), true);
  const ColliderId ball = MovingBall({0.9f, 0, 0});
  int enters = 0;
  for (float x : {0.9f, 0.95f, 0.9f, 1.02f, 1.03f, 0.99f, 0.98f}) {
    MoveTo(ball, {x, 0, 0});
    enters += static_cast<int>(StepAndCollect().size());
  }
  EXPECT_EQ(enters, 2);
  EXPECT_TRUE(world.Touching(gate, ball));
}

struct Pairing {
  const char* name;
  bool triggerA;
  int bodyA;  // 0 none, 1 kinematic, 2 dynamic
  bool triggerB;
  int bodyB;
  bool reports;
};

const Pairing kPairings[] = {
    {"two static triggers", true, 0, true, 0, false},
    {"static trigger and static solid", true, 0, false, 0, false},
    {"static trigger and kinematic solid", true, 0, false, 1, true},
    {"kinematic trigger and static solid", true, 1, false, 0, true},
    {"static trigger and dynamic solid", true, 0, false, 2, true},
    {"two kinematic triggers", true, 1, true, 1, true},
    {"two kinematic solids", false, 1, false, 1, false},
    {"static solid and dynamic solid", false, 0, false, 2, false},
};

class TriggerPairings : public testing::TestWithParam<Pairing> {};

TEST_P(TriggerPairings, ReportOnlyWithATriggerAndABody) {
  const Pairing& p = GetParam();
  PhysicsWorld world;
  auto make = [&](bool trigger, int bodyKind, Vec3 at) {
    const ColliderId c = world.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose(at), trigger);
    if (bodyKind > 0) {
      const BodyId body =
          world.CreateBody(at, Quat(1, 0, 0, 0), {.useGravity = false, .isKinematic = bodyKind == 1});
      world.Attach(c, body);
    }
    return c;
  };
  make(p.triggerA, p.bodyA, {0, 0, 0});
  make(p.triggerB, p.bodyB, {0.5f, 0, 0});
  int events = 0;
  for (int i = 0; i < 3; ++i) {
    world.Step(PhysicsWorld::kDefaultStep);
    events += static_cast<int>(world.TriggerEvents().size());
  }
  EXPECT_EQ(events, p.reports ? 1 : 0) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerPairings, testing::ValuesIn(kPairings), testing_support::ByName());

TEST_F(TriggerWorld, CollidersOfOneBodyNeverReportEachOther) {
  const ColliderId ball = MovingBall({0, 0, 0});
  const ColliderId sensor = world.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose({0, 0, 0}), true);
  world.Attach(sensor, world.AttachedBody(ball));
  EXPECT_TRUE(StepAndCollect().empty());
}

// Slots are reused in a different order than colliders are created; events still come in creation order.
TEST_F(TriggerWorld, EventsComeInCreationOrder) {
  std::vector<ColliderId> spare;
  for (int i = 0; i < 4; ++i)
    spare.push_back(world.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose({50, 0, 0})));
  for (int i = 0; i < 4; ++i) world.DestroyCollider(spare[i]);
  std::vector<ColliderId> gates;
  for (int i = 0; i < 4; ++i) {
    gates.push_back(world.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose({i * 0.2f, 0, 0}), true));
  }
  const ColliderId ball = MovingBall({0.3f, 0, 0});
  EXPECT_EQ(StepAndCollect(),
            (std::vector<Entry>{{gates[0], ball}, {gates[1], ball}, {gates[2], ball}, {gates[3], ball}}));
}

TEST_F(TriggerWorld, ADestroyedColliderLeavesNoEventsAndItsSlotStartsFresh) {
  world.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose({0, 0, 0}), true);
  const ColliderId ball = MovingBall({3, 0, 0});
  EXPECT_TRUE(StepAndCollect().empty());
  MoveTo(ball, {0.2f, 0, 0});
  world.DestroyCollider(ball);
  EXPECT_TRUE(StepAndCollect().empty());
  EXPECT_FALSE(world.Exists(ball));
  const ColliderId next = MovingBall({0.2f, 0, 0});
  const std::vector<Entry> entries = StepAndCollect();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].b, next);
  EXPECT_NE(entries[0].b, ball);
}

TEST_F(TriggerWorld, ACapsuleMovedAlongItsDepthReachesAGate) {
  const ColliderId gate = world.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose({0, 0, 2}), true);
  const BodyId body = world.CreateBody(Vec3(0), Quat(1, 0, 0, 0), {.isKinematic = true});
  const ColliderId capsule = world.CreateCollider(Shape::Capsule(Vec3(0), 0.3f, 1.6f, 1), Pose({0, 0, 0}));
  world.Attach(capsule, body);
  EXPECT_TRUE(StepAndCollect().empty());
  world.SetShape(capsule, Shape::Capsule(Vec3(0, 0, 1.4f), 0.3f, 1.6f, 1));
  EXPECT_EQ(StepAndCollect(), (std::vector<Entry>{{gate, capsule}}));
}

// Neither collider moves: a change made in place must still be seen by the next step (the pair is only
// looked at again when one of its colliders changed). The ball stands 0.9 from the gate's centre.
struct InPlaceChange {
  const char* name;
  bool gateTrigger;
  bool ballBody;
  float ballRadius;
  void (*change)(PhysicsWorld& world, ColliderId gate, ColliderId ball);
};

const InPlaceChange kInPlaceChanges[] = {
    {"the ball grows within its fattened box", true, true, 0.3f,
     [](PhysicsWorld& w, ColliderId, ColliderId ball) { w.SetShape(ball, Shape::Sphere(Vec3(0), 0.45f)); }},
    {"the gate becomes a trigger", false, true, 0.45f,
     [](PhysicsWorld& w, ColliderId gate, ColliderId) { w.SetTrigger(gate, true); }},
    {"the ball gets a body", true, false, 0.45f,
     [](PhysicsWorld& w, ColliderId, ColliderId ball) {
       w.Attach(ball, w.CreateBody(Vec3(0.9f, 0, 0), Quat(1, 0, 0, 0), {.isKinematic = true}));
     }},
};

TEST(TriggerWorldInPlace, AChangeWithoutMotionIsSeenByTheNextStep) {
  for (const InPlaceChange& c : kInPlaceChanges) {
    PhysicsWorld world;
    const ColliderId gate =
        world.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose({0, 0, 0}), c.gateTrigger);
    const ColliderId ball = world.CreateCollider(Shape::Sphere(Vec3(0), c.ballRadius), Pose({0.9f, 0, 0}));
    if (c.ballBody)
      world.Attach(ball, world.CreateBody(Vec3(0.9f, 0, 0), Quat(1, 0, 0, 0), {.isKinematic = true}));
    for (int i = 0; i < 3; ++i) world.Step(PhysicsWorld::kDefaultStep);
    ASSERT_TRUE(world.TriggerEvents().empty()) << c.name;
    c.change(world, gate, ball);
    world.Step(PhysicsWorld::kDefaultStep);
    ASSERT_EQ(world.TriggerEvents().size(), 1u) << c.name;
    EXPECT_EQ(world.TriggerEvents()[0].b, ball) << c.name;
    world.Step(PhysicsWorld::kDefaultStep);
    EXPECT_TRUE(world.TriggerEvents().empty()) << c.name << ": reported again";
  }
}

// A kinematic ball looks for new pairs among the triggers only; a gate that became a trigger, or that was
// moved far away, must be found there, and one that stopped being a trigger must not.
struct GateHistory {
  const char* name;
  bool startsTrigger;
  bool endsTrigger;
  Vec3 movedTo;
};

const GateHistory kGateHistories[] = {
    {"turned into a trigger", false, true, {0, 0, 0}},
    {"moved far along the track", true, true, {40, 0, 0}},
    {"turned into a trigger and moved", false, true, {-25, 3, 0}},
    {"no longer a trigger", true, false, {0, 0, 0}},
};

TEST_F(TriggerWorld, AMovingBallMeetsGatesAsTheyAreNow) {
  for (const GateHistory& h : kGateHistories) {
    PhysicsWorld fresh;
    const ColliderId gate =
        fresh.CreateCollider(Shape::Box(Vec3(0), Vec3(1)), Pose({0, 0, 0}), h.startsTrigger);
    // High above where the gate ends up, so that the ball's fattened box never reaches where it was.
    const Vec3 above = h.movedTo + Vec3(0, 10, 0);
    const BodyId body = fresh.CreateBody(above, Quat(1, 0, 0, 0), {.isKinematic = true});
    const ColliderId ball = fresh.CreateCollider(Shape::Sphere(Vec3(0), 0.5f), Pose(above));
    fresh.Attach(ball, body);
    fresh.Step(PhysicsWorld::kDefaultStep);
    fresh.SetTrigger(gate, h.endsTrigger);
    fresh.SetPose(gate, Pose(h.movedTo));
    fresh.Step(PhysicsWorld::kDefaultStep);
    fresh.SetBodyPose(body, h.movedTo, Quat(1, 0, 0, 0));
    fresh.Step(PhysicsWorld::kDefaultStep);
    EXPECT_EQ(fresh.TriggerEvents().size(), h.endsTrigger ? 1u : 0u) << h.name;
  }
}

}  // namespace
}  // namespace engine
