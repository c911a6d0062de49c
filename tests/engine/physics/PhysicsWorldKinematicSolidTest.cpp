#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Poses.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using physics_test::Pose;

constexpr float kStep = PhysicsWorld::kDefaultStep;
const Shape kArm = Shape::Box(Vec3(0.6f, 0, 0), Vec3(0.8f, 0.15f, 0.15f));

bool SameBits(const PlacedShape& a, const PlacedShape& b) {
  return a.kind == b.kind && std::memcmp(&a.centre, &b.centre, sizeof a.centre) == 0 &&
         std::memcmp(&a.axes, &b.axes, sizeof a.axes) == 0 &&
         std::memcmp(&a.half, &b.half, sizeof a.half) == 0;
}

// The arm of a kinematic body that swings round past a trigger, as a running player's arm does: what the
// world says of its shape is always its shape as it stands, and it reports exactly when its shape starts to
// overlap the trigger's, also when it only grazes a turned trigger's face (while a box that holds it is apart
// from the trigger, its shape is never placed).
TEST(KinematicSolid, SwingingPastATriggerIsPlacedAsItStandsNow) {
  const Shape post = Shape::Box(Vec3(0), Vec3(0.3f, 2, 0.3f));
  const Mat4 postPoses[] = {Pose({1.1f, 0, 0.4f}, 20), Pose({0.77f, 0.3f, 0.77f}, 45),
                            Pose({0, -0.2f, 1.07f}, 3)};
  for (const Mat4& postPose : postPoses) {
    PhysicsWorld world;
    const ColliderId trigger = world.CreateCollider(post, postPose, true);
    const BodyId body = world.CreateBody(Vec3(0), Quat(1, 0, 0, 0), {.isKinematic = true});
    const ColliderId arm = world.CreateCollider(kArm, Mat4(1));
    world.Attach(arm, body);
    bool wasTouching = false;
    int enters = 0;
    for (int i = 0; i < 200; ++i) {
      const Quat turn = glm::angleAxis(glm::radians(i * 3.7f), glm::normalize(Vec3(0.2f, 1, 0.1f)));
      world.SetBodyPose(body, Vec3(0, 0.004f * i, 0), turn);
      world.Step(kStep);
      const PlacedShape expected = Place(kArm, world.Pose(arm));
      const bool touching = Overlaps(expected, Place(post, postPose));
      ASSERT_EQ(world.TriggerEvents().size(), touching && !wasTouching ? 1u : 0u) << i;
      ASSERT_EQ(world.Touching(trigger, arm), touching) << i;
      ASSERT_TRUE(SameBits(world.Placed(arm), expected)) << i;
      enters += touching && !wasTouching;
      wasTouching = touching;
    }
    EXPECT_GE(enters, 2);
  }
}

// A kinematic solid that stops being one (or a collider that becomes one) changes the colliders it can meet;
// each case ends with the two overlapping and counts the events of the last steps.
struct Change {
  const char* name;
  bool otherIsTrigger;
  std::function<void(PhysicsWorld&, BodyId, ColliderId, ColliderId)> change;
  int events;
};

const Change kChanges[] = {
    {"a trigger moved onto a standing kinematic solid", true,
     [](PhysicsWorld& w, BodyId, ColliderId, ColliderId other) {
       w.SetPose(other, Pose({0.3f, 0, 0}));
     },
     1},
    {"a kinematic solid turned trigger meets a kinematic ball", false,
     [](PhysicsWorld& w, BodyId, ColliderId solid, ColliderId other) {
       w.SetTrigger(solid, true);
       w.Attach(other, w.CreateBody(Vec3(5, 0, 0), Quat(1, 0, 0, 0), {.isKinematic = true}));
       w.SetBodyPose(w.AttachedBody(other), Vec3(0.3f, 0, 0), Quat(1, 0, 0, 0));
     },
     1},
    {"a kinematic solid let go of meets no static solid", false,
     [](PhysicsWorld& w, BodyId, ColliderId solid, ColliderId other) {
       w.Attach(solid, BodyId{});
       w.SetPose(other, Pose({0.3f, 0, 0}));
     },
     0},
    {"a kinematic solid whose body falls meets a static trigger", true,
     [](PhysicsWorld& w, BodyId body, ColliderId, ColliderId other) {
       w.SetSettings(body, {.useGravity = false, .isKinematic = false});
       w.SetPose(other, Pose({0.3f, 0, 0}));
     },
     1},
};

TEST(KinematicSolid, PairsByWhatItIsNow) {
  for (const Change& c : kChanges) {
    PhysicsWorld world;
    const BodyId body = world.CreateBody(Vec3(0), Quat(1, 0, 0, 0), {.isKinematic = true});
    const ColliderId solid = world.CreateCollider(Shape::Box(Vec3(0), Vec3(0.5f)), Mat4(1));
    world.Attach(solid, body);
    const ColliderId other =
        world.CreateCollider(Shape::Box(Vec3(0), Vec3(0.5f)), Pose({5, 0, 0}), c.otherIsTrigger);
    for (int i = 0; i < 3; ++i) world.Step(kStep);
    c.change(world, body, solid, other);
    int events = 0;
    for (int i = 0; i < 3; ++i) {
      world.Step(kStep);
      events += static_cast<int>(world.TriggerEvents().size());
    }
    EXPECT_EQ(events, c.events) << c.name;
  }
}

// A trigger swept along a row of kinematic solids after one was destroyed, one let go of and one moved far
// away meets each kinematic solid that is left, once, where it stands now.
TEST(KinematicSolid, ASweptTriggerMeetsTheSolidsThatAreLeft) {
  PhysicsWorld world;
  const BodyId body = world.CreateBody(Vec3(0), Quat(1, 0, 0, 0), {.isKinematic = true});
  std::vector<ColliderId> solids;
  for (int i = 0; i < 5; ++i) {
    solids.push_back(world.CreateCollider(Shape::Box(Vec3(0), Vec3(0.5f)), Pose({2.0f * i, 0, 0})));
    world.Attach(solids.back(), body);
  }
  const ColliderId trigger = world.CreateCollider(Shape::Box(Vec3(0), Vec3(0.5f)), Pose({-2, 0, 0}), true);
  world.Step(kStep);
  world.DestroyCollider(solids[1]);
  world.Attach(solids[3], BodyId{});
  world.SetPose(solids[4], Pose({20, 0, 0}));
  std::vector<ColliderId> met;
  for (int i = 0; i < 240; ++i) {
    world.SetPose(trigger, Pose({-1 + 0.1f * i, 0, 0}));
    world.Step(kStep);
    for (const TriggerEvent& e : world.TriggerEvents()) met.push_back(e.a == trigger ? e.b : e.a);
  }
  EXPECT_EQ(met, (std::vector<ColliderId>{solids[0], solids[2], solids[4]}));
}

// Two kinematic solids of one rig that leave their fattened boxes in the same steps, each swept over a
// trigger of its own on opposite sides: each meets only its own, once.
TEST(KinematicSolid, SolidsMovedTogetherEachMeetTheTriggersTheyReach) {
  PhysicsWorld world;
  const BodyId body = world.CreateBody(Vec3(0), Quat(1, 0, 0, 0), {.isKinematic = true});
  const Shape cube = Shape::Box(Vec3(0), Vec3(0.5f));
  const ColliderId left = world.CreateCollider(cube, Pose({-3, 0, 0}));
  const ColliderId right = world.CreateCollider(cube, Pose({3, 0, 0}));
  world.Attach(left, body);
  world.Attach(right, body);
  const ColliderId leftTrigger = world.CreateCollider(cube, Pose({-3, 0, 4}), true);
  const ColliderId rightTrigger = world.CreateCollider(cube, Pose({3, 0, 4}), true);
  std::vector<TriggerEvent> events;
  for (int i = 0; i < 80; ++i) {
    world.SetPose(left, Pose({-3, 0, 0.1f * i}));
    world.SetPose(right, Pose({3, 0, 0.1f * i}));
    world.Step(kStep);
    events.insert(events.end(), world.TriggerEvents().begin(), world.TriggerEvents().end());
  }
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].a, left);
  EXPECT_EQ(events[0].b, leftTrigger);
  EXPECT_EQ(events[1].a, right);
  EXPECT_EQ(events[1].b, rightTrigger);
}

// Debris that was a kinematic solid until it was knocked off still lands on the track.
TEST(KinematicSolid, KnockedOffItRestsOnTheTrack) {
  PhysicsWorld world;
  world.CreateCollider(Shape::Box(Vec3(0), Vec3(10, 1, 10)), Pose({0, -0.5f, 0}));
  const BodyId body = world.CreateBody(Vec3(0, 1, 0), Quat(1, 0, 0, 0), {.isKinematic = true});
  const ColliderId solid = world.CreateCollider(Shape::Box(Vec3(0), Vec3(0.5f)), Pose({0, 1, 0}));
  world.Attach(solid, body);
  for (int i = 0; i < 3; ++i) world.Step(kStep);
  world.SetSettings(body, {.isKinematic = false});
  for (int i = 0; i < 150; ++i) world.Step(kStep);
  EXPECT_NEAR(world.Bounds(solid).min.y, 0, 0.03f);
}

}  // namespace
}  // namespace engine
