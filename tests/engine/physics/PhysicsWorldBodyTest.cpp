/*
 * Exercises rigid bodies in a bare PhysicsWorld, with no scene around it: impulses, gravity, drag,
 * spin, landing, sleep and repeatability. A test creates a body, creates a collider at the same
 * pose, attaches the two, steps the world and reads position, velocity or bounds back. Wherever
 * there is a track, its top face is at y = 0, so heights can be read as distances above it. Bodies
 * are dynamic, of mass 1 and under gravity unless their settings say otherwise.
 */
#include <gtest/gtest.h>

#include <random>

#include "Poses.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using physics_test::Pose;

// Several loops below count steps and not seconds, so the time they cover changes with this value.
constexpr float kStep = PhysicsWorld::kDefaultStep;
// The identity rotation; the constructor takes w first.
const Quat kNoTurn(1, 0, 0, 0);

class BodyWorld : public testing::Test {
 protected:
  // Collider and body are created at the same pose, so the shape sits on the body without an
  // offset. Attaching is a step of its own: a collider that is not attached stays static.
  BodyId Debris(const Shape& shape, Vec3 at, BodySettings settings = {}) {
    const BodyId body = world.CreateBody(at, kNoTurn, settings);
    world.Attach(world.CreateCollider(shape, Pose(at)), body);
    return body;
  }
  // Adding 0.5 rounds to the nearest count of steps. A plain cast would lose a step whenever the
  // division comes out just under a whole number.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world.Step(kStep);
  }

  PhysicsWorld world;
};

TEST_F(BodyWorld, AnImpulseChangesVelocityByItOverTheMass) {
  const BodyId body = Debris(Shape::Box(Vec3(0), Vec3(1)), Vec3(0), {.mass = 2, .useGravity = false});
  world.AddImpulse(body, {4, 0, -1});
  // The velocity changes at once, before any step: (4, 0, -1) / 2 = (2, 0, -0.5).
  EXPECT_EQ(world.Velocity(body), Vec3(2, 0, -0.5f));
  world.Step(kStep);
  EXPECT_NEAR(world.BodyPosition(body).x, 2 * kStep, 1e-6f);
}

TEST_F(BodyWorld, FallsUnderGravityOnlyWhenAskedTo) {
  const BodyId falling = Debris(Shape::Sphere(Vec3(0), 0.5f), {0, 0, 0});
  const BodyId floating = Debris(Shape::Sphere(Vec3(0), 0.5f), {5, 0, 0}, {.useGravity = false});
  // Gravity is left on here, so this also shows that a kinematic body ignores it.
  const BodyId carried = Debris(Shape::Sphere(Vec3(0), 0.5f), {10, 0, 0}, {.isKinematic = true});
  Run(1);
  EXPECT_NEAR(world.Velocity(falling).y, -9.81f, 1e-3f);
  // The exact fall in one second is 4.905; the wide margin leaves room for the error of adding it
  // up in steps.
  EXPECT_NEAR(world.BodyPosition(falling).y, -0.5f * 9.81f, 0.15f);
  EXPECT_EQ(world.BodyPosition(floating), Vec3(5, 0, 0));
  EXPECT_EQ(world.BodyPosition(carried), Vec3(10, 0, 0));
}

TEST_F(BodyWorld, DragTakesVelocityDownByAboutEPerSecondPerUnit) {
  const BodyId body = Debris(Shape::Box(Vec3(0), Vec3(1)), Vec3(0), {.useGravity = false, .drag = 1});
  world.SetVelocity(body, {10, 0, 0});
  Run(1);
  // With a drag of 1, one second leaves 10 / e, about 3.68. The margin allows for drag being taken
  // off step by step.
  EXPECT_NEAR(world.Velocity(body).x, 10 / 2.718f, 0.1f);
}

TEST_F(BodyWorld, ATorqueImpulseSpinsByTheBoxInertia) {
  // A unit cube of mass 1 has inertia 1/6 about each axis.
  const BodyId body = Debris(Shape::Box(Vec3(0), Vec3(1)), Vec3(0), {.useGravity = false, .angularDrag = 0});
  world.AddAngularImpulse(body, {0, 0.5f, 0});
  // 0.5 / (1/6) = 3 radians per second, again at once. With no angular drag, half a second then
  // turns the cube by 1.5 radians, about 86 degrees.
  EXPECT_NEAR(world.AngularVelocity(body).y, 3, 1e-5f);
  Run(0.5f);
  const float turned = glm::degrees(glm::angle(world.BodyRotation(body)));
  EXPECT_NEAR(turned, glm::degrees(1.5f), 1);
}

// Uncapped, this impulse would spin so small a cube at millions of radians per second. The speed
// must come down to 7 by the end of the first step, and the turn made in that step must still show
// in the rotation.
TEST_F(BodyWorld, AHugeTorqueSpinsNoFasterThanTheMaximum) {
  const BodyId body = Debris(Shape::Box(Vec3(0), Vec3(0.3f)), Vec3(0), {.useGravity = false});
  world.AddAngularImpulse(body, Vec3(0.4f, -0.9f, 0.2f) * 50000.0f);
  world.Step(kStep);
  EXPECT_NEAR(glm::length(world.AngularVelocity(body)), 7, 0.01f);
  EXPECT_GT(glm::angle(world.BodyRotation(body)), 0.1f);
}

// The seed fixes the impulse and the torque, so a row that fails can be run again with the same
// throw.
struct Throw {
  const char* name;
  Shape shape;
  unsigned seed;
};

const Throw kThrows[] = {
    {"box piece", Shape::Box(Vec3(0), Vec3(0.4f, 0.3f, 0.5f)), 1},
    {"box piece, other throw", Shape::Box(Vec3(0), Vec3(0.4f, 0.3f, 0.5f)), 2},
    {"flat tile", Shape::Box(Vec3(0), Vec3(0.6f, 0.1f, 0.6f)), 3},
    {"off-centre box", Shape::Box(Vec3(0.2f, 0, 0), Vec3(0.3f)), 4},
    {"ball", Shape::Sphere(Vec3(0), 0.25f), 5},
    {"capsule", Shape::Capsule(Vec3(0), 0.15f, 0.8f, 0), 6},
};

class DebrisThrows : public testing::TestWithParam<Throw> {};

// Knocked off like a body piece (random impulse and a torque large enough to hit the spin limit), the piece
// tumbles onto the track, bounces a little and lies still on top of it within a few seconds.
TEST_P(DebrisThrows, ComeToRestOnTheTrack) {
  const Throw& t = GetParam();
  PhysicsWorld world;
  world.CreateCollider(Shape::Box(Vec3(0), Vec3(20, 1, 20)), Pose({0, -0.5f, 0}));
  const BodyId body = world.CreateBody({0, 1.5f, 0}, kNoTurn);
  const ColliderId piece = world.CreateCollider(t.shape, Pose({0, 1.5f, 0}));
  world.Attach(piece, body);
  std::mt19937 random(t.seed);
  std::uniform_real_distribution<float> r(-1, 1);
  // At mass 1 this gives a speed of up to 2 sideways and up to 10 up or down.
  world.AddImpulse(body, Vec3(1 * r(random), 5 * r(random), 1 * r(random)) * 2.0f);
  world.AddAngularImpulse(body, Vec3(r(random), r(random), r(random)) * 50000.0f);

  // Highest rise of the lowest point after the first touch of the track.
  float highest = 0;
  // Set once and kept. Without it the start at 1.5 and a throw upwards would count as a bounce;
  // bounces after the first touch still do.
  bool touched = false;
  for (int i = 0; i < 200; ++i) {
    world.Step(kStep);
    const float lowest = world.Bounds(piece).min.y;
    touched = touched || lowest < 0.02f;
    if (touched) highest = std::max(highest, lowest);
  }
  // The lowest point may sink into the track or hover over it by at most 0.03, whichever side the
  // piece has come to lie on.
  EXPECT_GT(world.Bounds(piece).min.y, -0.03f) << t.name;
  EXPECT_LT(world.Bounds(piece).min.y, 0.03f) << t.name;
  EXPECT_LT(glm::length(world.Velocity(body)), 0.05f) << t.name;
  EXPECT_LT(glm::length(world.AngularVelocity(body)), 0.05f) << t.name;
  EXPECT_LT(highest, 0.5f) << t.name << " bounced too high";
  // Lying still and being asleep are checked apart: the piece has to be slow after 200 steps but
  // gets 100 more to fall asleep.
  for (int i = 0; i < 100; ++i) world.Step(kStep);
  EXPECT_TRUE(world.IsAsleep(body)) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Pieces, DebrisThrows, testing::ValuesIn(kThrows), testing_support::ByName());

// The track ends at x = 2 and the box starts at 1.5 with a speed of 3. Falling 10 units takes
// about 1.4 seconds, which leaves some 1.6 of the three for sliding off.
TEST_F(BodyWorld, DebrisSlidesOffTheEdgeAndFalls) {
  world.CreateCollider(Shape::Box(Vec3(0), Vec3(4, 1, 4)), Pose({0, -0.5f, 0}));
  const BodyId body = Debris(Shape::Box(Vec3(0), Vec3(0.4f)), {1.5f, 0.25f, 0});
  world.SetVelocity(body, {3, 0, 0});
  Run(3);
  EXPECT_LT(world.BodyPosition(body).y, -10);
}

TEST_F(BodyWorld, DebrisBouncesALittleOffTheTrack) {
  world.CreateCollider(Shape::Box(Vec3(0), Vec3(10, 1, 10)), Pose({0, -0.5f, 0}));
  const BodyId body = Debris(Shape::Sphere(Vec3(0), 0.25f), {0, 3, 0}, {.angularDrag = 0});
  // Highest upward speed seen. The ball starts at rest and falls, so this stays 0 until it has hit
  // the track.
  float bounce = 0;
  for (int i = 0; i < 150; ++i) {
    world.Step(kStep);
    bounce = std::max(bounce, world.Velocity(body).y);
  }
  // Dropped from 2.75 above the surface it hits at about 7.3 units per second; it leaves at about a fifth.
  EXPECT_GT(bounce, 0.8f);
  EXPECT_LT(bounce, 2.2f);
  // Once the bounces are over, the centre rests one radius above the track.
  EXPECT_NEAR(world.BodyPosition(body).y, 0.25f, 0.02f);
}

// One kind of floor, and whether a falling piece should stay on top of it.
struct Passable {
  const char* name;
  bool trigger;
  int body;  // 0 none, 1 kinematic, 2 dynamic without gravity
  bool holds;
};

const Passable kPassables[] = {
    {"static track", false, 0, true},
    {"static trigger", true, 0, false},
    {"kinematic solid", false, 1, false},
    {"another piece", false, 2, false},
};

class DebrisFallsOn : public testing::TestWithParam<Passable> {};

// Debris lands only on the static solid track: not on triggers, the player's moving colliders or other
// debris.
TEST_P(DebrisFallsOn, OnlyStaticSolidsHoldIt) {
  const Passable& p = GetParam();
  PhysicsWorld world;
  const ColliderId floor =
      world.CreateCollider(Shape::Box(Vec3(0), Vec3(10, 1, 10)), Pose({0, -0.5f, 0}), p.trigger);
  if (p.body > 0) {
    // A floor with a body must not fall itself, hence no gravity for the dynamic one. The piece
    // can then end up below 0 only by going through it.
    const BodySettings settings{.useGravity = false, .isKinematic = p.body == 1};
    world.Attach(floor, world.CreateBody({0, -0.5f, 0}, kNoTurn, settings));
  }
  const BodyId piece = world.CreateBody({0, 1, 0}, kNoTurn);
  world.Attach(world.CreateCollider(Shape::Box(Vec3(0), Vec3(0.4f)), Pose({0, 1, 0})), piece);
  for (int i = 0; i < 75; ++i) world.Step(kStep);
  // A held piece has its centre at about 0.2, half its size. One that is let through starts at 1
  // and is below 0 after about 0.45 seconds.
  EXPECT_EQ(world.BodyPosition(piece).y > 0, p.holds) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DebrisFallsOn, testing::ValuesIn(kPassables), testing_support::ByName());

// A sleeping body has to wake when the collider under it is destroyed, though nothing touches the
// body itself. One second of free fall from 0.2 then takes it to about -4.7, well past the limit
// of -3.
TEST_F(BodyWorld, DebrisAsleepOnTheTrackFallsWhenTheTrackGoes) {
  const ColliderId floor = world.CreateCollider(Shape::Box(Vec3(0), Vec3(10, 1, 10)), Pose({0, -0.5f, 0}));
  const BodyId body = Debris(Shape::Box(Vec3(0), Vec3(0.4f)), {0, 0.2f, 0});
  Run(2);
  ASSERT_TRUE(world.IsAsleep(body));
  world.DestroyCollider(floor);
  Run(1);
  EXPECT_LT(world.BodyPosition(body).y, -3);
}

// The track is 0.1 thick, and at 30 units per second the box covers that in a 300th of a second,
// so testing only where it stands after a step could miss the track. At rest on top its centre is
// at about 0.15.
TEST_F(BodyWorld, FastDebrisDoesNotPassThroughAThinTrack) {
  world.CreateCollider(Shape::Box(Vec3(0), Vec3(10, 0.1f, 10)), Pose({0, -0.05f, 0}));
  const BodyId body = Debris(Shape::Box(Vec3(0), Vec3(0.3f)), {0, 1, 0});
  world.SetVelocity(body, {0, -30, 0});
  Run(2);
  EXPECT_GT(world.BodyPosition(body).y, 0.1f);
}

// A pile of thrown pieces run twice from the same start ends bit for bit the same.
TEST(BodyDeterminism, TheSameThrowsEndTheSame) {
  // World, random generator and pieces are all made anew in each call, so nothing but the code can
  // make the two results differ.
  auto run = [] {
    PhysicsWorld world;
    world.CreateCollider(Shape::Box(Vec3(0), Vec3(6, 1, 6)), Pose({0, -0.5f, 0}));
    std::mt19937 random(42);
    std::uniform_real_distribution<float> r(-1, 1);
    std::vector<BodyId> pieces;
    for (int i = 0; i < 12; ++i) {
      const Vec3 at(r(random), 1 + i * 0.3f, r(random));
      const BodyId body = world.CreateBody(at, kNoTurn);
      world.Attach(world.CreateCollider(Shape::Box(Vec3(0), Vec3(0.3f, 0.2f, 0.4f)), Pose(at)), body);
      world.AddImpulse(body, Vec3(r(random), 5 * r(random), r(random)) * 2.0f);
      world.AddAngularImpulse(body, Vec3(r(random), r(random), r(random)) * 50000.0f);
      pieces.push_back(body);
    }
    for (int i = 0; i < 150; ++i) world.Step(kStep);
    std::vector<float> state;
    for (const BodyId body : pieces) {
      const Vec3 p = world.BodyPosition(body);
      const Quat q = world.BodyRotation(body);
      state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return state;
  };
  // Compared without a tolerance, as any difference at all breaks the promise. A NaN in the state
  // fails it too, since it does not equal itself.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
