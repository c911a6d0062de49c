#include "autoplay/PathSamples.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/spline/SplinePath.h"

namespace {

using engine::Vec3;

// A hairpin: out along +Z, round a bend and back along the other leg, where points lie near both ends of
// the path at once and the search must not pass over the far end's samples.
TEST(PathSamples, FindsTheNearestPointAnywhereAlongAWindingPath) {
  engine::Scene scene;
  auto* path = scene.CreateObject("track")->AddComponent<engine::SplinePath>();
  path->SetPoints({{0, 0, 0}, {0, 0, 40}, {6, 0, 48}, {14, 0, 48}, {20, 0, 40}, {20, 0, 0}});
  PathSamples samples;
  samples.Take(*path, 1);
  const Vec3 points[] = {{0.5f, 1, 2},   {-1, 0, 20}, {19, 0.5f, 1}, {21, 0, 30},
                         {10, 0, 47.5f}, {9, 0, 30},  {11, 0, 30},   {20, 2, -3}};
  for (const Vec3& point : points)
    EXPECT_NEAR(samples.NearestDistance(point), path->NearestDistance(point), 0.05f)
        << point.x << " " << point.y << " " << point.z;
}

}  // namespace
