#include <gtest/gtest.h>

#include <cstring>

#include "Poses.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using physics_test::Pose;

// A trigger box carried by a kinematic body, turning as it goes towards a box of the track and on past it.
// Whether its moves stay inside its fattened box or leave it, and when it is resized on the way, it reports
// one enter, on the first step its shape overlaps the track's, and its bounds are always those of its shape
// where it stands.
struct Approach {
  const char* name;
  float stride;
  int resizeAt;  // the step it grows at, -1 for none
};

const Approach kApproaches[] = {
    {"strides inside its fattened box", 0.03f, -1},
    {"strides that leave its fattened box now and then", 0.25f, -1},
    {"strides past its fattened box every step", 0.9f, -1},
    {"strides inside its fattened box, resized on the way", 0.03f, 150},
    {"strides that leave its fattened box, resized on the way", 0.25f, 20},
};

bool SameBits(const Aabb& a, const Aabb& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(MovedTriggerBox, EntersOnTheFirstStepItsShapeMeetsTheTrack) {
  const Shape track = Shape::Box(Vec3(0), Vec3(1));
  const Shape small = Shape::Box(Vec3(0.1f, 0, 0), Vec3(0.6f, 0.4f, 0.5f));
  const Shape large = Shape::Box(Vec3(0.1f, 0, 0), Vec3(1.2f, 0.4f, 0.5f));
  for (const Approach& a : kApproaches) {
    PhysicsWorld world;
    world.CreateCollider(track, Pose({0, 0, 0.2f}));
    const Vec3 start(-6, 0, 0);
    const BodyId body = world.CreateBody(start, Quat(1, 0, 0, 0), {.useGravity = false, .isKinematic = true});
    const ColliderId box = world.CreateCollider(small, Pose(start), true);
    world.Attach(box, body);
    Shape shape = small;
    bool wasTouching = false;
    int enters = 0;
    for (int i = 0; i < 12 / a.stride; ++i) {
      if (i == a.resizeAt) {
        shape = large;
        world.SetShape(box, shape);
      }
      const Quat turn = glm::angleAxis(glm::radians(i * 1.3f), Vec3(0, 1, 0));
      world.SetBodyPose(body, start + Vec3(a.stride * i, 0, 0), turn);
      world.Step(PhysicsWorld::kDefaultStep);
      const PlacedShape placed = Place(shape, world.Pose(box));
      const bool touching = Overlaps(placed, Place(track, Pose({0, 0, 0.2f})));
      ASSERT_EQ(world.TriggerEvents().size(), touching && !wasTouching ? 1u : 0u) << a.name << ", step " << i;
      ASSERT_TRUE(SameBits(world.Bounds(box), placed.Bounds())) << a.name << ", step " << i;
      enters += touching && !wasTouching;
      wasTouching = touching;
    }
    EXPECT_EQ(enters, 1) << a.name;
  }
}

}  // namespace
}  // namespace engine
