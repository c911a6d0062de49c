/*
 * Runs a table of shape pairs through Place and Overlaps and compares each answer with the one the
 * row expects. A row holds two shapes in their own space and a pose for each; the test places
 * both, asks in both argument orders, and for an overlapping pair also asks their bounding boxes.
 * Many rows come in twos, one just inside the touching distance and one just outside, so a small
 * error either way fails one of them.
 */
#include "engine/physics/Overlap.h"

#include <gtest/gtest.h>

#include "Poses.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using physics_test::Pose;
using physics_test::Scaled;

// Box sizes are full extents, so the box reaches 0.5 from its centre on each axis, as far as the
// ball does with its radius. Two of either kind meet at a distance of exactly 1, and bare contact
// counts as overlap.
const Shape kUnitBox = Shape::Box(Vec3(0), Vec3(1));
const Shape kBall = Shape::Sphere(Vec3(0), 0.5f);
const Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// Height runs from tip to tip with both caps in it: radius 0.25 and height 2 leave a core segment
// of 2 - 2 x 0.25 = 1.5. Direction 0, 1 or 2 lays it along X, Y or Z.
Shape Capsule(float radius, float height, int direction) {
  return Shape::Capsule(Vec3(0), radius, height, direction);
}

struct Case {
  const char* name;
  Shape a;
  Mat4 poseA;
  Shape b;
  Mat4 poseB;
  bool overlap;
};

const Case kCases[] = {
    // box - box
    {"boxes at one place", kUnitBox, Pose({0, 0, 0}), kUnitBox, Pose({0.2f, 0.1f, 0}), true},
    {"boxes face to face", kUnitBox, Pose({0, 0, 0}), kUnitBox, Pose({1, 0, 0}), true},
    {"boxes just apart", kUnitBox, Pose({0, 0, 0}), kUnitBox, Pose({1.01f, 0, 0}), false},
    {"turned box reaches in", kUnitBox, Pose({0, 0, 0}, 45, kY), kUnitBox, Pose({1.2f, 0, 0}), true},
    {"turned box falls short", kUnitBox, Pose({0, 0, 0}, 45, kY), kUnitBox, Pose({1.22f, 0, 0}), false},
    // Two crossed edges: no face separates these, only the edge-edge axis does.
    {"crossed edges apart", kUnitBox, Pose({0, 0, 0}, 45, kZ), kUnitBox, Pose({0, 1.45f, 0}, 45, kX), false},
    {"crossed edges cut", kUnitBox, Pose({0, 0, 0}, 45, kZ), kUnitBox, Pose({0, 1.40f, 0}, 45, kX), true},
    {"long thin box scaled into reach", kUnitBox, Scaled({0, 0, 0}, {4, 0.1f, 0.1f}), kUnitBox,
     Pose({2.3f, 0, 0}), true},
    // sphere - box
    {"ball on a face", kBall, Pose({1, 0, 0}), kUnitBox, Pose({0, 0, 0}), true},
    {"ball off a corner", kBall, Pose({0.8f, 0.8f, 0.8f}), kUnitBox, Pose({0, 0, 0}), false},
    {"ball on an edge", kBall, Pose({0.8f, 0.8f, 0}), kUnitBox, Pose({0, 0, 0}), true},
    {"ball by a stretched box", kBall, Pose({1.4f, 0, 0}), kUnitBox, Scaled({0, 0, 0}, {2, 1, 1}), true},
    {"ball by a plain box", kBall, Pose({1.4f, 0, 0}), kUnitBox, Pose({0, 0, 0}), false},
    {"ball grown by its largest scale", kBall, Scaled({0, 2.4f, 0}, {0.1f, 0.1f, 4}), kUnitBox,
     Pose({0, 0, 0}), true},
    // sphere - sphere
    {"balls touching", kBall, Pose({0, 0, 0}), kBall, Pose({0, 1, 0}), true},
    {"balls apart", kBall, Pose({0, 0, 0}), kBall, Pose({0, 1.01f, 0}), false},
    // capsule - box
    {"standing capsule beside a box", Capsule(0.25f, 2, 1), Pose({0.8f, 0, 0}), kUnitBox, Pose({0, 0, 0}),
     false},
    {"standing capsule against a box", Capsule(0.25f, 2, 1), Pose({0.7f, 0, 0}), kUnitBox, Pose({0, 0, 0}),
     true},
    // The capsule's middle passes the box's edge; its ends are far off.
    {"capsule grazing an edge", Capsule(0.1f, 6, 0), Pose({0.55f, 0.55f, 0}, -45, kZ), kUnitBox,
     Pose({0, 0, 0}), true},
    {"capsule passing an edge", Capsule(0.1f, 6, 0), Pose({0.6f, 0.6f, 0}, -45, kZ), kUnitBox,
     Pose({0, 0, 0}), false},
    {"capsule by a turned box", Capsule(0.05f, 2, 1), Pose({0.75f, 0, 0}), kUnitBox, Pose({0, 0, 0}, 45, kY),
     true},
    {"capsule clear of a turned box", Capsule(0.05f, 2, 1), Pose({0.76f, 0, 0}), kUnitBox,
     Pose({0, 0, 0}, 45, kY), false},
    {"capsule end cap on a box top", Capsule(0.5f, 2, 1), Pose({0, 1.5f, 0}), kUnitBox, Pose({0, 0, 0}),
     true},
    {"capsule end cap above a box top", Capsule(0.5f, 2, 1), Pose({0, 1.52f, 0}), kUnitBox, Pose({0, 0, 0}),
     false},
    {"capsule through a box", Capsule(0.1f, 10, 2), Pose({0, 0, 0}), kUnitBox, Pose({0, 0, 0}), true},
    // capsule - capsule
    {"parallel capsules touching", Capsule(0.25f, 2, 1), Pose({0, 0, 0}), Capsule(0.25f, 2, 1),
     Pose({0.5f, 0, 0}), true},
    {"parallel capsules apart", Capsule(0.25f, 2, 1), Pose({0, 0, 0}), Capsule(0.25f, 2, 1),
     Pose({0.51f, 0, 0}), false},
    {"crossed capsules touching", Capsule(0.25f, 4, 0), Pose({0, 0, 0}), Capsule(0.25f, 4, 2),
     Pose({0, 0.45f, 0}), true},
    {"crossed capsules apart", Capsule(0.25f, 4, 0), Pose({0, 0, 0}), Capsule(0.25f, 4, 2),
     Pose({0, 0.55f, 0}), false},
    {"capsules end to end", Capsule(0.5f, 2, 0), Pose({0, 0, 0}), Capsule(0.5f, 2, 0), Pose({2, 0, 0}), true},
    {"capsules end to end apart", Capsule(0.5f, 2, 0), Pose({0, 0, 0}), Capsule(0.5f, 2, 0),
     Pose({2.05f, 0, 0}), false},
    // capsule - sphere
    {"ball on a capsule's cap", Capsule(0.5f, 2, 1), Pose({0, 0, 0}), kBall, Pose({0, 1.5f, 0}), true},
    {"ball above a capsule's cap", Capsule(0.5f, 2, 1), Pose({0, 0, 0}), kBall, Pose({0, 1.55f, 0}), false},
    {"ball by a capsule's side", Capsule(0.5f, 2, 1), Pose({0, 0, 0}), kBall, Pose({1, 0.3f, 0}), true},
    // Scale (1, 2, 3): radius 0.5 x 3 across, height 2 x 2 along Y, so the segment reaches 0.5 from the
    // centre.
    {"scaled capsule's wide side", Capsule(0.5f, 2, 1), Scaled({0, 0, 0}, {1, 2, 3}), kBall,
     Pose({1.95f, 0, 0}), true},
    {"scaled capsule's top", Capsule(0.5f, 2, 1), Scaled({0, 0, 0}, {1, 2, 3}), kBall, Pose({0, 2.55f, 0}),
     false},
};

class OverlapCases : public testing::TestWithParam<Case> {};

TEST_P(OverlapCases, AgreeBothWays) {
  const Case& c = GetParam();
  const PlacedShape a = Place(c.a, c.poseA), b = Place(c.b, c.poseB);
  EXPECT_EQ(Overlaps(a, b), c.overlap) << c.name;
  // The table lists a mixed pair in one order only, so the swap is what covers box against ball or
  // box against capsule.
  EXPECT_EQ(Overlaps(b, a), c.overlap) << c.name << " (swapped)";
  // This holds one way only. Shapes that are apart may still have overlapping bounds: the ball off
  // a corner spans 0.3 to 1.3 on each axis and the box ends at 0.5, yet the corner is 0.52 from
  // the ball's centre.
  if (c.overlap) {
    EXPECT_TRUE(a.Bounds().Overlaps(b.Bounds())) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(ShapePairs, OverlapCases, testing::ValuesIn(kCases), testing_support::ByName());

}  // namespace
}  // namespace engine
