/*
 * Compares the quick EnclosingBox with the bounds of the fully placed shape, over many random
 * poses. Where it accepts a box, its result must hold those bounds; for other shapes and
 * unsuitable matrices it must return false.
 */
#include <gtest/gtest.h>

#include <random>

#include "Poses.h"
#include "engine/physics/EnclosingBox.h"

namespace engine {
namespace {

using physics_test::Pose;

// Bone matrices as an animated limb has them: turned about any axis, scaled, mirrored, far along the track,
// and orthogonal only up to the rounding of a chain of parents.
TEST(EnclosingBox, HoldsThePlacedBoundsOfATurnedScaledBox) {
  // The fixed seed repeats the same cases on every run, so the index in a failure message is
  // enough to find the pose again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1);
  for (int i = 0; i < 2000; ++i) {
    const Vec3 axis = glm::normalize(Vec3(unit(random), unit(random), unit(random)) + Vec3(0, 0, 0.01f));
    // Each factor lies between 0.1 and 1.9, never zero; every seventh case is mirrored in y.
    const Vec3 scale(1 + unit(random) * 0.9f, (i % 7 == 0 ? -1.0f : 1.0f) * (1 + unit(random) * 0.9f),
                     1 + unit(random) * 0.9f);
    const Vec3 at = Vec3(unit(random), unit(random), unit(random)) * (i % 2 ? 2000.0f : 3.0f);
    Mat4 turns = Pose(Vec3(0), unit(random) * 180, axis);
    // Up to four more turns are multiplied on, to build up rounding.
    for (int k = 0; k < i % 5; ++k) {
      const Vec3 next = glm::normalize(Vec3(unit(random), unit(random), unit(random)) + Vec3(0.01f, 0, 0));
      turns = turns * Pose(Vec3(0.1f), unit(random) * 90, next);
    }
    const Mat4 world = glm::translate(Mat4(1), at) * turns * glm::scale(Mat4(1), scale);
    const Shape box = Shape::Box(Vec3(unit(random), unit(random), unit(random)) * 0.3f,
                                 Vec3(0.05f + unit(random) * 0.04f, 0.4f, 0.1f));
    Float4 min, max;
    ASSERT_TRUE(EnclosingBox(BoundableBox::Of(box), world, min, max)) << i;
    const Aabb enclosing{{min[0], min[1], min[2]}, {max[0], max[1], max[2]}};
    // Only containment is checked: a looser box passes, one too small does not.
    EXPECT_TRUE(enclosing.Contains(Place(box, world).Bounds())) << i;
  }
}

struct Refusal {
  const char* name;
  Shape shape;
  Mat4 world;
};

Mat4 Sheared() {
  Mat4 m(1);
  // Column 1 is the y axis; its dot product with x is 0.1, so the axes are no longer
  // perpendicular.
  m[1] = Vec4(0.1f, 1, 0, 0);
  return m;
}

const Refusal kRefusals[] = {
    {"a sphere", Shape::Sphere(Vec3(0), 0.5f), Mat4(1)},
    {"a capsule", Shape::Capsule(Vec3(0), 0.2f, 1, 1), Mat4(1)},
    {"a sheared matrix", Shape::Box(Vec3(0), Vec3(1)), Sheared()},
    {"a flattened matrix", Shape::Box(Vec3(0), Vec3(1)), glm::scale(Mat4(1), Vec3(1, 0, 1))},
};

TEST(EnclosingBox, LeavesToPlacementWhatItCannotBoundCheaply) {
  for (const Refusal& r : kRefusals) {
    Float4 min, max;
    EXPECT_FALSE(EnclosingBox(BoundableBox::Of(r.shape), r.world, min, max)) << r.name;
  }
}

}  // namespace
}  // namespace engine
