/*
 * Runs a follower along a path in a small scene and checks where it stands, which way it faces and
 * what it reports. Each test builds its own Track, sets a speed, lets the scene run frames and
 * compares the result with plain speed times time, held within the path's two ends. The path
 * object supplies the expected tangent and right vectors, so the two classes are checked against
 * each other. Speeds are in units per second of scaled time, and a negative speed runs the
 * follower back towards the start.
 */
#include "engine/spline/SplineFollower.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/ExpectNear.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

using testing_support::ExpectNear;

// A level with a path and a follower on it.
struct Track {
  Scene scene;
  // Both components are made through the scene and never deleted here; the pointers are only
  // borrowed from it.
  SplinePath* path = nullptr;
  SplineFollower* follower = nullptr;

  // The path gets its points before the follower is attached, so SetPath already sees the finished
  // curve.
  explicit Track(std::vector<Vec3> points) {
    path = scene.CreateObject("Spline")->AddComponent<SplinePath>();
    path->SetPoints(std::move(points));
    follower = scene.CreateObject("Follower")->AddComponent<SplineFollower>();
    follower->SetPath(path);
  }
  Transform& Runner() const { return follower->transform(); }
};

TEST(SplineFollower, RunsAtItsFollowSpeedInScaledTime) {
  struct Case {
    const char* name;
    float speed;
    float timeScale;
    float seconds;
    float distance;
  };
  const Case cases[] = {
      {"standing", 0.0f, 1.0f, 2.0f, 0.0f},       {"running", 6.0f, 1.0f, 1.0f, 6.0f},
      {"double speed", 12.0f, 1.0f, 1.0f, 12.0f}, {"slow motion", 6.0f, 0.5f, 2.0f, 6.0f},
      {"paused", 6.0f, 0.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Track track({{0, 0, 0}, {0, 0, 100}});
    track.follower->SetFollowSpeed(c.speed);
    Time::SetTimeScale(c.timeScale);
    // Distance is speed times scaled time: in slow motion 6 units/s over 2 s at scale 0.5 gives 6
    // units, the same as 1 s at full scale.
    track.scene.Advance(c.seconds, kFrame);
    EXPECT_NEAR(track.follower->Distance(), c.distance, 1e-3f);
    ExpectNear(track.Runner().Position(), {0, 0, c.distance}, 1e-3f);
    EXPECT_NEAR(track.follower->Percent(), c.distance, 1e-3f);  // the path is 100 units long
  }
}

TEST(SplineFollower, SpeedChangesTakeEffectOnTheNextFrame) {
  Track track({{0, 0, 0}, {0, 0, 100}});
  track.follower->SetFollowSpeed(10.0f);
  track.scene.Advance(1.0f, kFrame);
  track.follower->SetFollowSpeed(0.0f);
  // The distance must hold at 10 through this second, so that half a second at 20 units/s then
  // ends at 20.
  track.scene.Advance(1.0f, kFrame);
  EXPECT_NEAR(track.follower->Distance(), 10.0f, 1e-3f);
  track.follower->SetFollowSpeed(20.0f);
  track.scene.Advance(0.5f, kFrame);
  EXPECT_NEAR(track.follower->Distance(), 20.0f, 1e-3f);
}

TEST(SplineFollower, StopsAtTheEndAndStaysThere) {
  Track track({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  track.follower->SetFollowSpeed(8.0f);
  track.scene.Advance(1.0f, kFrame);
  EXPECT_FALSE(track.follower->AtEnd());
  // After one second the follower is at 8 of 10 units; this second would carry it to 16, so it is
  // held at the end.
  track.scene.Advance(1.0f, kFrame);
  EXPECT_TRUE(track.follower->AtEnd());
  EXPECT_NEAR(track.follower->Distance(), 10.0f, 1e-4f);
  EXPECT_NEAR(track.follower->Percent(), 100.0f, 1e-3f);
  ExpectNear(track.Runner().Position(), {0, 0, 10}, 1e-4f);
  track.scene.Advance(1.0f, kFrame);
  ExpectNear(track.Runner().Position(), {0, 0, 10}, 1e-4f);

  track.follower->SetFollowSpeed(-4.0f);  // backwards, down to the start
  // Four seconds at -4 would go 16 units back from 10, so the distance is held at 0 instead of
  // turning negative.
  track.scene.Advance(4.0f, kFrame);
  EXPECT_NEAR(track.follower->Distance(), 0.0f, 1e-4f);
}

// Lengths at which 100 * distance / length rounds off 100 at the end, one way or the other.
TEST(SplineFollower, PercentEndsExactlyAtZeroAndHundred) {
  for (float length : {3.46f, 5.31f, 13.45f, 25.29f, 29.73f, 43.42f}) {
    SCOPED_TRACE(length);
    Track track({{0, 0, 0}, {0, 0, length}});
    track.follower->SetFollowSpeed(30.0f);
    // The frame limit keeps a follower that never arrives from looping forever. At 0.5 units a
    // frame even the longest path, 43.42, needs only 87 frames.
    for (int frame = 0; frame < 200 && !track.follower->AtEnd(); ++frame) {
      track.scene.Frame(kFrame);
      EXPECT_LE(track.follower->Percent(), 100.0f);
    }
    // Compared exactly, without a tolerance, since a value one rounding step off 100 is what this
    // test looks for.
    EXPECT_EQ(track.follower->Percent(), 100.0f);
    track.follower->SetFollowSpeed(-30.0f);
    track.scene.Advance(2.0f, kFrame);
    EXPECT_EQ(track.follower->Percent(), 0.0f);
  }
}

TEST(SplineFollower, FacesAlongTheCurveWithWorldUp) {
  Track track({{0, 0, 0}, {0, 2, 10}, {10, 4, 20}, {25, 4, 20}});
  track.follower->SetFollowSpeed(7.0f);
  // The chords add up to about 39.5 units and 600 frames at this speed cover 70, so the end is
  // reached well before the limit.
  for (int frame = 0; frame < 600 && !track.follower->AtEnd(); ++frame) {
    track.scene.Frame(kFrame);
    const float d = track.follower->Distance();
    ExpectNear(track.Runner().Forward(), track.path->TangentAt(d), 1e-3f);
    ExpectNear(track.Runner().Right(), track.path->RightAt(d), 1e-3f);
    // The path climbs, yet the right vector must stay level: the follower may pitch but not roll.
    EXPECT_NEAR(track.Runner().Right().y, 0.0f, 1e-4f);
  }
  EXPECT_TRUE(track.follower->AtEnd());
  ExpectNear(track.Runner().Position(), {25, 4, 20}, 1e-3f);
  // The last chord runs along +X, and with Y up the right hand then points to -Z.
  ExpectNear(track.Runner().Right(), {0, 0, -1}, 1e-3f);
}

TEST(SplineFollower, StartsAtItsStartDistanceBeforeAnyFrame) {
  Track track({{0, 0, 0}, {0, 0, 50}});
  track.follower->SetStartDistance(12.0f);
  // Track has already attached the path, so it is set again after the start distance is known.
  // That alone must place the follower, at 12 of 50 units or 24 percent.
  track.follower->SetPath(track.path);
  ExpectNear(track.Runner().Position(), {0, 0, 12}, 1e-4f);
  EXPECT_NEAR(track.follower->Percent(), 24.0f, 1e-3f);
}

TEST(SplineFollower, FollowsAPathWhoseObjectIsMovedAndTurned) {
  Track track({{0, 0, 0}, {0, 0, 30}});
  track.path->transform().SetPositionAndRotation({5, 1, 0}, AngleAxis(90.0f, axis::kUp));
  track.follower->SetFollowSpeed(10.0f);
  track.scene.Advance(1.0f, kFrame);
  // The turn takes the path's local +Z to world +X, so 10 units along it from x = 5 is x = 15.
  ExpectNear(track.Runner().Position(), {15, 1, 0}, 1e-3f);
  ExpectNear(track.Runner().Forward(), {1, 0, 0}, 1e-4f);
  // The query point is in world space; its offsets in height and to the side don't count, which
  // leaves 20 - 5 = 15 along the path.
  EXPECT_NEAR(track.path->NearestDistance({20, 3, 2}), 15.0f, 1e-3f);
}

TEST(SplineFollower, AFollowerWhosePathIsGoneStandsStill) {
  Track track({{0, 0, 0}, {0, 0, 30}});
  track.follower->SetFollowSpeed(10.0f);
  track.scene.Advance(1.0f, kFrame);
  track.scene.Destroy(&track.path->gameObject());
  track.scene.Advance(1.0f, kFrame);
  // The follower must report no path once the object is gone. It keeps its last position at 10
  // units, while its percentage falls back to 0.
  EXPECT_EQ(track.follower->Path(), nullptr);
  ExpectNear(track.Runner().Position(), {0, 0, 10}, 1e-3f);
  EXPECT_EQ(track.follower->Percent(), 0.0f);
}

}  // namespace
}  // namespace engine
