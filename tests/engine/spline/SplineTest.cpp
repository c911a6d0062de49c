#include "engine/spline/Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "support/ExpectNear.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

// Control points on an arc of the given radius in the ground plane, centred on the origin.
std::vector<glm::vec3> Arc(float radius, float degrees, int count) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < count; ++i) {
    const float angle = glm::radians(degrees) * static_cast<float>(i) / static_cast<float>(count - 1);
    points.push_back({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
  }
  return points;
}

TEST(Spline, UnevenlySpacedStraightPointsGiveAnEvenStraightRun) {
  const Spline spline({{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 10}, {0, 0, 10.2f}, {0, 0, 30}});
  EXPECT_NEAR(spline.Length(), 30.0f, 1e-3f);
  for (float d = 0.0f; d <= 30.0f; d += 0.75f) {
    ExpectNear(spline.PointAt(d), {0, 0, d}, 1e-2f);
    ExpectNear(spline.TangentAt(d), {0, 0, 1}, 1e-4f);
    ExpectNear(spline.RightAt(d), {1, 0, 0}, 1e-4f);
  }
}

TEST(Spline, ArcLengthOfAQuarterCircle) {
  const Spline spline(Arc(20.0f, 90.0f, 7));
  EXPECT_NEAR(spline.Length(), glm::half_pi<float>() * 20.0f, 0.05f);
  // The straight end conditions bend the first and last segments slightly off the circle.
  const float segment = spline.Length() / 6.0f;
  for (float d = segment; d <= 5.0f * segment; d += 0.5f) {
    EXPECT_NEAR(glm::length(spline.PointAt(d)), 20.0f, 0.05f) << "at " << d;
  }
}

TEST(Spline, PassesThroughEveryControlPoint) {
  const std::vector<glm::vec3> points{{0, 0, 0}, {3, 1, 8}, {-2, 4, 15}, {-2, 2, 40}, {6, 0, 44}};
  const Spline spline(points);
  for (const glm::vec3& p : points) ExpectNear(spline.PointAt(spline.NearestDistance(p)), p, 1e-3f);
}

TEST(Spline, DistancesOutsideTheCurveAreClamped) {
  const Spline spline({{0, 0, 0}, {0, 0, 10}});
  ExpectNear(spline.PointAt(-5.0f), {0, 0, 0}, 1e-5f);
  ExpectNear(spline.PointAt(25.0f), {0, 0, 10}, 1e-5f);
}

TEST(Spline, NearestDistanceProjectsOntoTheCurve) {
  const Spline straight({{0, 0, 0}, {0, 0, 50}});
  struct Case {
    glm::vec3 point;
    float distance;
  };
  const Case cases[] = {
      {{3, 0, 12}, 12.0f},   // beside the track
      {{-2, 5, 30}, 30.0f},  // above and to the left
      {{0, 0, -8}, 0.0f},    // before the start
      {{1, 0, 70}, 50.0f},   // past the end
  };
  for (const Case& c : cases) EXPECT_NEAR(straight.NearestDistance(c.point), c.distance, 1e-3f);

  const Spline arc(Arc(20.0f, 90.0f, 7));
  const float expected = glm::quarter_pi<float>() * 20.0f;
  EXPECT_NEAR(arc.NearestDistance({30.0f * 0.70710678f, 0, 30.0f * 0.70710678f}), expected, 0.05f);
  EXPECT_NEAR(arc.NearestDistance({10.0f * 0.70710678f, 0, 10.0f * 0.70710678f}), expected, 0.05f);
}

// On a long track that winds back near itself, a point beside the curve finds the stretch it stands by,
// wherever along the track that lies: segments far from the point are passed over, never the right one.
TEST(Spline, NearestDistanceFindsTheRightStretchOfALongWindingTrack) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < 60; ++i) {
    const float z = 10.0f * static_cast<float>(i);
    points.push_back({12.0f * std::sin(z * 0.05f), 0.0f, z});
  }
  const Spline track(points);
  for (float d = 0.0f; d <= track.Length(); d += track.Length() / 37.0f) {
    const glm::vec3 beside = track.PointAt(d) + track.RightAt(d) * 1.5f + glm::vec3(0, 0.5f, 0);
    EXPECT_NEAR(track.NearestDistance(beside), d, 0.05f) << "at " << d;
  }
}

TEST(Spline, TangentIsUnitAndRightIsHorizontalOnAClimbingTurn) {
  const Spline spline({{0, 0, 0}, {0, 2, 10}, {8, 6, 18}, {20, 6, 18}});
  for (float d = 0.0f; d <= spline.Length(); d += 0.5f) {
    const glm::vec3 tangent = spline.TangentAt(d);
    const glm::vec3 right = spline.RightAt(d);
    EXPECT_NEAR(glm::length(tangent), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(right), 1.0f, 1e-4f);
    EXPECT_NEAR(right.y, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(right, tangent), 0.0f, 1e-4f);
    const glm::vec3 step = spline.PointAt(d + 0.01f) - spline.PointAt(d);
    if (d + 0.01f < spline.Length()) {
      EXPECT_GT(glm::dot(step, tangent), 0.0f) << "at " << d;
    }
  }
  // The curve leaves along its last chord; heading along +X the right hand points to -Z.
  ExpectNear(spline.TangentAt(spline.Length()), {1, 0, 0}, 1e-4f);
  ExpectNear(spline.RightAt(spline.Length()), {0, 0, -1}, 1e-4f);
}

float DistanceToChord(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 chord = b - a;
  const float t = std::clamp(glm::dot(p - a, chord) / glm::dot(chord, chord), 0.0f, 1.0f);
  return glm::distance(p, a + chord * t);
}

TEST(Spline, AShortLegBetweenLongOnesStaysNearItsChords) {
  // A crossed U-turn: a uniform Catmull-Rom curve swings out over a unit away from its chords here.
  const std::vector<glm::vec3> points{{2, 0, 0}, {0, 0, 10}, {1, 0, 10}, {-1, 0, 0}};
  const Spline spline(points);
  for (float d = 0.0f; d <= spline.Length(); d += 0.05f) {
    const glm::vec3 p = spline.PointAt(d);
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points.size(); ++i)
      nearest = std::min(nearest, DistanceToChord(p, points[i - 1], points[i]));
    EXPECT_LT(nearest, 0.5f) << "at " << d;
  }
}

TEST(Spline, DegenerateInputsAreSafe) {
  const Spline empty;
  EXPECT_EQ(empty.Length(), 0.0f);
  ExpectNear(empty.PointAt(3.0f), {0, 0, 0}, 0.0f);
  ExpectNear(empty.TangentAt(3.0f), {0, 0, 1}, 0.0f);
  EXPECT_EQ(empty.NearestDistance({1, 2, 3}), 0.0f);

  const Spline single({{1, 2, 3}, {1, 2, 3}});
  EXPECT_EQ(single.Points().size(), 1u);
  EXPECT_EQ(single.Length(), 0.0f);
  ExpectNear(single.PointAt(1.0f), {1, 2, 3}, 0.0f);
  ExpectNear(single.RightAt(1.0f), {1, 0, 0}, 0.0f);

  const Spline vertical({{0, 0, 0}, {0, 10, 0}});
  ExpectNear(vertical.TangentAt(5.0f), {0, 1, 0}, 1e-4f);
  ExpectNear(vertical.RightAt(5.0f), {1, 0, 0}, 0.0f);
}

// A hinted lookup starts from where the caller's last one ended: asked in any order, small steps on, leaps
// either way, past the end, every answer is the one a lookup without a hint gives.
TEST(Spline, HintedLookupsGiveWhatAWholeSearchGives) {
  const Spline spline(Arc(30.0f, 160.0f, 9));
  const float length = spline.Length();
  std::vector<float> distances;
  for (float d = 0.0f; d < 3.0f; d += 0.07f) distances.push_back(d);
  for (float d : {length * 0.6f, length * 0.6f, length * 0.2f, length, length + 5.0f, length * 0.99f, 0.0f,
                  -1.0f, length * 0.5f, length * 0.5f + 0.01f, length * 0.5f + 4.0f})
    distances.push_back(d);
  size_t hint = 0;
  for (float d : distances) {
    Vec3 point, tangent;
    spline.PointAndTangentAt(d, point, tangent, hint);
    EXPECT_EQ(point, spline.PointAt(d)) << "at " << d;
    EXPECT_EQ(tangent, spline.TangentAt(d)) << "at " << d;
  }
}

}  // namespace
}  // namespace engine
