#include "engine/physics/ContactPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

namespace engine {
namespace {

// Turned so that a corner points straight down: its widened faces reach below its bounds by sqrt 3 times the
// margin there.
Mat4 CornerDown(Vec3 at) {
  const Vec3 diagonal = glm::normalize(Vec3(1, 1, 1)), down(0, -1, 0);
  return glm::rotate(glm::translate(Mat4(1), at), std::acos(glm::dot(diagonal, down)),
                     glm::normalize(glm::cross(diagonal, down)));
}

struct Approach {
  const char* name;
  Shape moving;
  bool turned;  // corner down
  Shape fixed;
  Vec3 fixedAt;
  Vec3 meet;       // the moving shape's centre where the approach ends, near contact
  Vec3 direction;  // from there towards where it starts
};

const Shape kBox = Shape::Box(Vec3(0), Vec3(1));
const Shape kBall = Shape::Sphere(Vec3(0), 0.5f);
const Shape kCapsule = Shape::Capsule(Vec3(0), 0.3f, 2, 0);
const float kHalfDiagonal = 0.866f;

const Approach kApproaches[] = {
    {"corner down onto a corner", kBox, true, kBox, {0, 0, 0}, {0.5f, 0.5f + kHalfDiagonal, 0.5f}, {0, 1, 0}},
    {"corner down onto a face", kBox, true, kBox, {0, 0, 0}, {0, 0.5f + kHalfDiagonal, 0}, {0, 1, 0}},
    {"box onto a far track piece", kBox, false, kBox, {300, -2, 420}, {301, -1, 421}, {1, 1, 1}},
    {"ball onto a box edge", kBall, false, kBox, {0, 0, 0}, {0.8f, 0.8f, 0}, {1, 1, 0}},
    {"capsule onto a box", kCapsule, true, kBox, {0, 0, 0}, {0, 1, 1}, {0, 1, 1}},
    {"box onto a ball", kBox, true, kBall, {0, 0, 0}, {0, 0.5f + kHalfDiagonal, 0}, {0, 1, 0}},
    {"ball onto a capsule", kBall, false, kCapsule, {0, 0, 0}, {0, 0.8f, 0}, {0, 1, 0}},
};

class ContactPointsApproach : public testing::TestWithParam<Approach> {};

// A piece closing in on a fixed one step by small step: wherever the points appear, the cheap bounds test let
// them through, and far away it does not.
TEST_P(ContactPointsApproach, TheBoundsTestNeverHidesAPoint) {
  const Approach& a = GetParam();
  const PlacedShape fixed = Place(a.fixed, glm::translate(Mat4(1), a.fixedAt));
  const Vec3 towards = glm::normalize(a.direction);
  std::vector<ContactPoint> points;
  int withPoints = 0;
  for (const float margin : {0.02f, 0.3f}) {
    for (float distance = 2; distance > -0.1f; distance -= 0.0013f) {
      const Vec3 at = a.meet + towards * distance;
      const PlacedShape moving = Place(a.moving, a.turned ? CornerDown(at) : glm::translate(Mat4(1), at));
      points.clear();
      AddContactPoints(moving, fixed, margin, points);
      if (points.empty()) continue;
      ++withPoints;
      ASSERT_TRUE(MayTouch(moving.Bounds(), fixed.Bounds(), margin))
          << "at " << distance << ", margin " << margin;
    }
  }
  EXPECT_GT(withPoints, 0);
  const PlacedShape away = Place(a.moving, glm::translate(Mat4(1), a.meet + towards * 5.0f));
  EXPECT_FALSE(MayTouch(away.Bounds(), fixed.Bounds(), 0.3f));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ContactPointsApproach, testing::ValuesIn(kApproaches),
                         [](const testing::TestParamInfo<Approach>& test) {
                           std::string name = test.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace engine
