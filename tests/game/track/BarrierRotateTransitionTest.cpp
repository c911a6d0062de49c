/*
 * Checks a barrier that turns about one of its own axes by a fixed angle in each physics step. The
 * scene is run for a time, then the turn is worked out from the rotation, or CurentSpeed is read
 * where the spin starts or stops. Stopping winds that speed down to zero, and a waiting barrier
 * stands still until its activator fires.
 */
#include <gtest/gtest.h>

#include "BarrierScene.h"

namespace {

using engine::Vec3;
using track_fixture::BarrierScene;
using track_fixture::TurnAbout;
namespace bt = Wrenfold::BarrierTransitions;

struct SpinCase {
  const char* axis;
  Vec3 vector;
  const char* direction;
  float sign;
};

class Spins : public testing::TestWithParam<SpinCase> {};

// 2 degrees per step at 50 steps per second: 100 degrees in a second, about the barrier's own axis.
TEST_P(Spins, TurnAFixedAnglePerPhysicsStep) {
  BarrierScene s("spin");
  auto& barrier = s.Barrier<bt::BarrierRotateTransition>(
      {0, 0, 0}, {{"_speed", 2}, {"_axis", GetParam().axis}, {"_direction", GetParam().direction}});
  // From an unturned start the barrier's axes and those of its parent would coincide, and a turn
  // about the wrong ones would go unnoticed.
  barrier.transform().SetLocalRotation(engine::AngleAxis(30, {1, 1, 0}));  // its own axes are turned
  const engine::Quat start = barrier.transform().LocalRotation();
  const int64_t steps = s.Steps();
  s.Seconds(1);
  // A frame of 1/60 s may hold no step of 0.02 s, so the count is confirmed first: the 100 degrees
  // below are 50 steps of 2.
  ASSERT_EQ(s.Steps() - steps, 50);
  // The inverse of the start goes on the left to leave the turn in the barrier's own axes; the
  // other order would express it in the parent's.
  const engine::Quat turn = glm::inverse(start) * barrier.transform().LocalRotation();
  EXPECT_NEAR(TurnAbout(turn, GetParam().vector), 100 * GetParam().sign, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Axes, Spins,
                         testing::Values(SpinCase{"y", engine::axis::kUp, "Normal", 1},
                                         SpinCase{"x", engine::axis::kRight, "Normal", 1},
                                         SpinCase{"z", engine::axis::kForward, "Normal", 1},
                                         SpinCase{"y", engine::axis::kUp, "Inverse", -1}),
                         [](const auto& test) {
                           return std::string(test.param.axis) + "_" + test.param.direction;
                         });

TEST(BarrierRotateTransitionTest, StopWindsTheSpinDownOverASecondOnce) {
  BarrierScene s("spin-stop");
  auto& barrier = s.Barrier<bt::BarrierRotateTransition>({0, 0, 0}, {{"_speed", 3}});
  s.Seconds(0.5f);
  barrier.Stop();
  // Halfway through winding down the speed lies strictly between 0 and 3, so Stop neither halts
  // the spin at once nor leaves it running.
  s.Seconds(0.5f);
  EXPECT_GT(barrier.CurentSpeed(), 0);
  EXPECT_LT(barrier.CurentSpeed(), 3);
  s.Seconds(0.55f);
  EXPECT_FLOAT_EQ(barrier.CurentSpeed(), 0);
  const engine::Quat still = barrier.transform().LocalRotation();
  // A second Stop finds the barrier at rest. Winding down anew from 3 would turn it, and the exact
  // comparison would show that.
  barrier.Stop();
  s.Seconds(1);
  EXPECT_EQ(barrier.transform().LocalRotation(), still);
}

TEST(BarrierRotateTransitionTest, AWaitingSpinStandsUntilItsActivatorFires) {
  BarrierScene s("spin-wait");
  s.Activator({0, 0, 20});
  auto& barrier = s.Barrier<bt::BarrierRotateTransition>(
      {0, 0, 0}, {{"_speed", 2}, {"_useActivator", true}, {"_activator", "@activator"}});
  s.Seconds(1);
  // Exactly the identity: not a single step has turned it during the second of waiting.
  EXPECT_EQ(barrier.transform().LocalRotation(), engine::Identity());
  engine::GameObject* player = track_fixture::AddLooseBox(s.scene, nullptr, {0, 0, 15}, "Player");
  track_fixture::Sweep(*player, {0, 0, 15}, {0, 0, 25}, 10, [&] { s.Frames(1); });
  EXPECT_FLOAT_EQ(barrier.CurentSpeed(), 2);
}

}  // namespace
