/*
 * Checks a barrier that slides to and fro between two end points and rests at each. Markers are
 * named in the scene, the barrier's fields refer to them, and time is advanced to moments just
 * past an arrival or within a rest. Arrivals are compared exactly, so a slide must finish on its
 * end and not merely near it. Other tests cover when the ends are read, moving another object,
 * stopping, and waiting for an activator.
 */
#include <gtest/gtest.h>

#include "BarrierScene.h"

namespace {

using engine::Vec3;
using track_fixture::BarrierScene;
namespace bt = Wrenfold::BarrierTransitions;

constexpr Vec3 kLeft{-4, 0, 0};
constexpr Vec3 kRight{4, 0, 0};

struct SlideCase {
  const char* what;
  bool startOnLeftSide;
  Vec3 start;
  Vec3 firstEnd;
  Vec3 secondEnd;
};

class Slides : public testing::TestWithParam<SlideCase> {};

// Slides of 1 s with rests of 0.5 s: the ends are reached at 1 s, 2.5 s, 4 s, ...
TEST_P(Slides, FirstGoToTheChosenSideWhereverTheBarrierStands) {
  BarrierScene s("slide");
  // Markers come before the barrier, because its fields are filled from these names as it is
  // created.
  s.Marker("left", kLeft);
  s.Marker("right", kRight);
  auto& barrier = s.Barrier<bt::BarrierMoveTransition>(GetParam().start,
                                                       {{"_startOnLeftSide", GetParam().startOnLeftSide},
                                                        {"_transitDuration", 1},
                                                        {"_pauseDuration", 0.5},
                                                        {"_leftPoint", "@left"},
                                                        {"_rightPoint", "@right"}});
  const engine::Transform& t = barrier.transform();
  s.Seconds(0.5f);
  // Shows real movement by 0.5 s; a barrier that stood still and jumped to its end at 1 s would
  // pass the later checks.
  EXPECT_GT(glm::distance(t.Position(), GetParam().start), 0.5f);
  // 1.05 s: three frames of 1/60 s beyond the arrival, to absorb rounding in the frame times.
  s.Seconds(0.55f);
  EXPECT_EQ(t.Position(), GetParam().firstEnd);
  // 1.45 s, just short of the end of the rest at 1.5 s.
  s.Seconds(0.4f);  // resting
  EXPECT_EQ(t.Position(), GetParam().firstEnd);
  // 2.65 s: past the second arrival at 2.5 s and within the rest that lasts until 3 s.
  s.Seconds(1.2f);
  EXPECT_EQ(t.Position(), GetParam().secondEnd);
  // 4.15 s: one whole cycle of two slides and two rests takes 3 s, so the barrier has been back at
  // its first end since 4 s.
  s.Seconds(1.5f);
  EXPECT_EQ(t.Position(), GetParam().firstEnd);
}

// The first slide covers 8 units from the opposite end but 4 from the middle, both in the same 1
// s: the duration is fixed, not the speed.
INSTANTIATE_TEST_SUITE_P(Sides, Slides,
                         testing::Values(SlideCase{"left_from_right", true, kRight, kLeft, kRight},
                                         SlideCase{"left_from_middle", true, {0, 0, 0}, kLeft, kRight},
                                         SlideCase{"right_from_middle", false, {0, 0, 0}, kRight, kLeft},
                                         SlideCase{"right_from_left", false, kLeft, kRight, kLeft}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST(BarrierMoveTransitionTest, EndsAreTakenWhenItStarts) {
  BarrierScene s("slide-markers");
  engine::Transform& left = s.Marker("left", kLeft);
  engine::Transform& right = s.Marker("right", kRight);
  auto& barrier = s.Barrier<bt::BarrierMoveTransition>(
      {0, 0, 0},
      {{"_transitDuration", 1}, {"_pauseDuration", 0.5}, {"_leftPoint", "@left"}, {"_rightPoint", "@right"}});
  // One frame lets the barrier start and take its ends before the markers are moved away.
  s.Frames(1);
  left.SetPosition({-9, 0, 0});
  right.SetPosition({9, 3, 0});
  // No side is given in the fields, and the barrier goes left first.
  s.Seconds(1.05f);
  EXPECT_EQ(barrier.transform().Position(), kLeft);
  // About 2.57 s in all, just past the second arrival, so the right end is shown to be the old one
  // too.
  s.Seconds(1.5f);
  EXPECT_EQ(barrier.transform().Position(), kRight);
}

TEST(BarrierMoveTransitionTest, MovesItsTransitionObjectAndStopsAtTheEndAfterStop) {
  BarrierScene s("slide-stop");
  s.Marker("left", kLeft);
  s.Marker("right", kRight);
  // The block starts one unit above the line between the markers and must end exactly on the left
  // one, so its y is slid along with its x.
  engine::Transform& block = s.Marker("block", {0, 1, 0});
  auto& barrier = s.Barrier<bt::BarrierMoveTransition>({0, 0, 0}, {{"_transitionObject", "@block"},
                                                                   {"_transitDuration", 1},
                                                                   {"_pauseDuration", 0.5},
                                                                   {"_leftPoint", "@left"},
                                                                   {"_rightPoint", "@right"}});
  s.Seconds(0.5f);
  barrier.Stop();  // mid-slide: the slide ends, the rest after it runs
  s.Seconds(0.55f);
  EXPECT_EQ(block.Position(), kLeft);
  barrier.Stop();  // during the rest: the barrier stays at this end
  s.Seconds(3);
  EXPECT_EQ(block.Position(), kLeft);
  // The barrier's own object keeps its place, since the block is moved instead of it.
  EXPECT_EQ(barrier.transform().Position(), Vec3(0, 0, 0));
}

TEST(BarrierMoveTransitionTest, WaitsForItsActivatorOnlyWhenOneIsSet) {
  BarrierScene s("slide-wait");
  s.Marker("left", kLeft);
  s.Marker("right", kRight);
  s.Activator({0, 0, 20});
  const nlohmann::json slide = {
      {"_transitDuration", 1}, {"_leftPoint", "@left"}, {"_rightPoint", "@right"}, {"_useActivator", true}};
  nlohmann::json waiting = slide;
  waiting["_activator"] = "@activator";
  auto& waits = s.Barrier<bt::BarrierMoveTransition>({0, 0, 0}, waiting);
  // _useActivator is set here as well, but with no activator to wait for the slide starts at once.
  auto& goes = s.Barrier<bt::BarrierMoveTransition>({0, 0, 0}, slide);
  s.Seconds(1.05f);
  EXPECT_EQ(waits.transform().Position(), Vec3(0, 0, 0));
  EXPECT_EQ(goes.transform().Position(), kLeft);
  engine::GameObject* player = track_fixture::AddLooseBox(s.scene, nullptr, {0, 0, 15}, "Player");
  // The path from z = 15 to 25 crosses the activator at 20 and stays clear of the barriers at the
  // origin.
  track_fixture::Sweep(*player, {0, 0, 15}, {0, 0, 25}, 10, [&] { s.Frames(1); });
  // The waiting slide takes its 1 s from the firing, not from the start of the scene.
  s.Seconds(1.05f);
  EXPECT_EQ(waits.transform().Position(), kLeft);
}

}  // namespace
