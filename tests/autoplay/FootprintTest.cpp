/*
 * Checks the flat outline of a hazard on the track against boxes standing for the player's body. A
 * shape is placed by a pose, turned into a Footprint in the frame of a straight track, and then
 * asked for overlaps, bounds or its stretch along the track. The quicker ways of getting an answer
 * (BoundsOf, AlongTrack and Sweep) are held against the plain Footprint, which the hand-worked
 * cases check first. The track runs along +Z, so expected numbers can be read straight from world
 * coordinates.
 */
#include "autoplay/Footprint.h"

#include <gtest/gtest.h>

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/spline/SplinePath.h"

namespace {

using engine::Vec3;

// The turn comes first and the move second, so a shape turns about its own origin and not about
// the world's.
engine::Mat4 Pose(Vec3 position, Vec3 euler = {0, 0, 0}) {
  return glm::translate(engine::Mat4(1), position) * glm::mat4_cast(engine::FromEuler(euler));
}

// A straight track along +Z: s is z, u is x, h is y.
TrackFrame Frame(float distance) {
  // The scene and its path are built on the first call and shared by all later ones. The scene
  // owns the path, so it has to be static as well, or the kept pointer would dangle.
  static engine::Scene scene;
  static engine::SplinePath* path = [] {
    auto* p = scene.CreateObject("track")->AddComponent<engine::SplinePath>();
    p->SetPoints({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    return p;
  }();
  return TrackFrame::At(*path, distance);
}

// A box of the body centred at `s` along the track and `u` across it. In min and max, x is along
// and y is across: Body(10, 0) covers 9.8 to 10.2 along, -0.2 to 0.2 across and heights 0 to 2.
TrackBox Body(float s, float u, float half = 0.2f, float low = 0, float high = 2) {
  return {{s - half, u - half}, {s + half, u + half}, low, high};
}

// One row of the table: the shape in its pose, the body's box, and whether the two should overlap.
struct Case {
  const char* what;
  engine::Shape shape;
  engine::Mat4 pose;
  TrackBox body;
  bool overlaps;
};

TEST(Footprint, ShapesAgainstTheBodyOnTheTrack) {
  const engine::Shape wall = engine::Shape::Box({0, 1, 0}, {2, 2, 0.5f});
  const engine::Shape bar = engine::Shape::Box({0, 0.5f, 0}, {4, 1, 0.2f});
  const engine::Shape lowBar = engine::Shape::Capsule({0, 0.5f, 0}, 0.3f, 4, 0);
  // The turned bar shows why bounds are not enough. At 45 degrees its ends lie near (11.4, -1.4)
  // and (8.6, 1.4) along and across, so a body at (11.2, -1.2) is on it, while one at (11.2, 1.2)
  // is inside its bounds but clear of it. The last row is decided by height alone: the raised wall
  // spans 3 to 5 and the body 0 to 2.
  const Case cases[] = {
      {"in front of a wall", wall, Pose({0, 0, 10}), Body(10, 0), true},
      {"beside a wall", wall, Pose({0, 0, 10}), Body(10, 1.3f), false},
      {"before a wall", wall, Pose({0, 0, 10}), Body(9, 0), false},
      {"on a bar turned 45 degrees", bar, Pose({0, 0, 10}, {0, 45, 0}), Body(11.2f, -1.2f), true},
      {"off a turned bar, inside its bounds", bar, Pose({0, 0, 10}, {0, 45, 0}), Body(11.2f, 1.2f), false},
      {"across a lying capsule", lowBar, Pose({0, 0, 20}), Body(20, 1.5f), true},
      {"past a lying capsule's end", lowBar, Pose({0, 0, 20}), Body(20, 2.6f), false},
      {"under a wall raised high", wall, Pose({0, 3, 10}), Body(10, 0), false},
  };
  for (const Case& c : cases) {
    const Footprint plan = Footprint::Of(engine::Place(c.shape, c.pose), Frame(10));
    EXPECT_EQ(plan.Overlaps(c.body), c.overlaps) << c.what;
  }
}

TEST(Footprint, BoundsOfATurnedBarSpanItsDiagonal) {
  const engine::Shape bar = engine::Shape::Box({0, 0, 0}, {4, 1, 0});
  // Turned by 90 degrees, the bar of length 4 and no thickness lies along the track: 10 - 2 = 8 to
  // 10 + 2 = 12, with no width across.
  const TrackBox bounds = Footprint::Of(engine::Place(bar, Pose({0, 0, 10}, {0, 90, 0})), Frame(10)).Bounds();
  EXPECT_NEAR(bounds.min.x, 8, 1e-4);
  EXPECT_NEAR(bounds.max.x, 12, 1e-4);
  EXPECT_NEAR(bounds.max.y - bounds.min.y, 0, 1e-4);
}

// Worked out without the plan, the bounds must still be the plan's to the bit: they decide the same lanes.
TEST(Footprint, BoundsOfAShapeAreThoseOfItsPlan) {
  const engine::Shape shapes[] = {engine::Shape::Box({0.3f, 1, -0.2f}, {2, 1.5f, 0.5f}),
                                  engine::Shape::Capsule({0, 0.5f, 0}, 0.3f, 4, 0),
                                  engine::Shape::Sphere({0.1f, 0.4f, 0}, 0.6f)};
  for (const engine::Shape& shape : shapes)
    for (const Vec3 euler : {Vec3(0, 0, 0), Vec3(10, 37, -5), Vec3(0, 90, 20)}) {
      const engine::PlacedShape placed = engine::Place(shape, Pose({0.7f, 0.2f, 10.3f}, euler));
      const TrackBox plan = Footprint::Of(placed, Frame(10)).Bounds();
      const TrackBox direct = Footprint::BoundsOf(placed, Frame(10));
      EXPECT_EQ(direct.min, plan.min);
      EXPECT_EQ(direct.max, plan.max);
      EXPECT_EQ(direct.low, plan.low);
      EXPECT_EQ(direct.high, plan.high);
    }
}

}  // namespace

// The stretch along the track decides which moving hazards are placed at all: it must hold their bounds,
// whatever the turn and scale.
TEST(Footprint, AlongTrackHoldsTheBoundsOfThePlan) {
  const engine::Shape shapes[] = {engine::Shape::Box({0.3f, 1, -0.2f}, {2, 1.5f, 0.5f}),
                                  engine::Shape::Capsule({0, 0.5f, 0}, 0.3f, 4, 2),
                                  engine::Shape::Sphere({0.1f, 0.4f, 0}, 0.6f)};
  for (const engine::Shape& shape : shapes)
    for (const Vec3 euler : {Vec3(0, 0, 0), Vec3(10, 37, -5), Vec3(0, 90, 20), Vec3(45, 45, 45)})
      for (const Vec3 scale : {Vec3(1, 1, 1), Vec3(3, 0.5f, 1), Vec3(0.2f, 2, 4)}) {
        // The scale is multiplied in on the right, so it stretches the shape along its own axes
        // before the turn.
        const engine::Mat4 pose = glm::scale(Pose({0.7f, 0.2f, 30.3f}, euler), scale);
        const TrackBox bounds = Footprint::Of(engine::Place(shape, pose), Frame(30)).Bounds();
        const engine::Vec2 along = Footprint::AlongTrack(shape, pose, Frame(30));
        // The stretch may be longer than the bounds but never shorter, as a shorter one could
        // leave out a hazard that reaches the body.
        EXPECT_LE(along.x, bounds.min.x);
        EXPECT_GE(along.y, bounds.max.x);
      }
}

// The planner's lanes move the body's box across the track; the sweep must answer every lane as the overlap
// test of the moved box would, for boxes anywhere along the track, and only within the lanes asked for.
TEST(Footprint, SweepAnswersEachOffsetAsTheMovedBox) {
  const engine::Shape shapes[] = {engine::Shape::Box({0.3f, 1, -0.2f}, {2, 1.5f, 0.5f}),
                                  engine::Shape::Capsule({0, 0.5f, 0}, 0.3f, 4, 0)};
  std::array<float, Sweep::kMostOffsets> offsets;
  for (int k = 0; k < Sweep::kMostOffsets; ++k) offsets[k] = -2.875f + 0.25f * static_cast<float>(k);
  // Keeps bits 5 to 17: the first part clears bit 18 and up, the second clears bits 0 to 4. It
  // matches the inclusive range 5 to 17 asked for below.
  const uint32_t middle = ((1u << 18) - 1) & ~((1u << 5) - 1);
  int overlaps = 0;
  for (const engine::Shape& shape : shapes)
    for (const Vec3 euler : {Vec3(0, 0, 0), Vec3(0, 37, 0), Vec3(10, 60, -5)}) {
      const Footprint plan = Footprint::Of(engine::Place(shape, Pose({0.4f, 0.2f, 10.3f}, euler)), Frame(10));
      const Footprint::Axes axes = plan.SeparatingAxes();
      // The third box spans heights 3 to 4, above both shapes in every turn used here, so its
      // sweeps must come back empty.
      for (const TrackBox& box : {Body(10.1f, 0), Body(11.4f, -0.3f, 0.35f), Body(10, 0, 0.2f, 3, 4)}) {
        // The sweep is built once for a box and then asked about the same box moved along the
        // track. Bit k of the answer stands for the box shifted across by offsets[k].
        const Sweep sweep(plan, axes, box, offsets.data(), Sweep::kMostOffsets);
        for (const TrackBox& along : {box, box.Moved({0.7f, 0}), box.Moved({-1.9f, 0})}) {
          const uint32_t overlapping = sweep.Overlapping(along, 0, Sweep::kMostOffsets - 1);
          for (int k = 0; k < Sweep::kMostOffsets; ++k) {
            const bool expected = plan.Overlaps(along.Moved({0, offsets[k]}), axes);
            EXPECT_EQ((overlapping >> k & 1) != 0, expected) << offsets[k];
            overlaps += expected;
          }
          EXPECT_EQ(sweep.Overlapping(along, 5, 17), overlapping & middle);
        }
      }
    }
  // Without a single overlap, the comparisons above would also pass for a sweep that answers
  // nothing but zero.
  EXPECT_GT(overlaps, 0);
}
