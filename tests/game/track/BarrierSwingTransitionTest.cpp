/*
 * Checks a barrier that swings through an angle and back, with a rest at each end. One test
 * samples the angle through a full cycle and into the next, for two eases. The other starts from a
 * turned arm and checks what the barrier records while waiting, then where the arm ends once a
 * body has passed the activator.
 */
#include <gtest/gtest.h>

#include "BarrierScene.h"

namespace {

using engine::Vec3;
using track_fixture::BarrierScene;
using track_fixture::TurnAbout;
namespace bt = Wrenfold::BarrierTransitions;

class Swings : public testing::TestWithParam<const char*> {};

// A leg of 90 degrees in 1 s turns at a constant rate whatever the ease of its driving tween; the return leg
// of 0.5 s after a rest of 0.25 s brings it back.
TEST_P(Swings, NinetyDegreesInOneSecondThenBack) {
  BarrierScene s("swing");
  auto& barrier = s.Barrier<bt::BarrierSwingTransition>({0, 0, 0}, {{"_axis", "z"},
                                                                    {"_angle", 90},
                                                                    {"_durationTo", 1},
                                                                    {"_durationFrom", 0.5},
                                                                    {"_pauseEnd", 0.25},
                                                                    {"_pauseStart", 0.25},
                                                                    {"_easeTo", GetParam()},
                                                                    {"_easeFrom", GetParam()}});
  const engine::Transform& t = barrier.transform();
  // The barrier starts unturned, so its local rotation about z is the swing itself, with its sign.
  const auto angle = [&] { return TurnAbout(t.LocalRotation(), engine::axis::kForward); };
  s.Seconds(0.5f);
  // At 90 degrees a second a frame of 1/60 s turns 1.5 degrees, so the slack of 2.5 is less than
  // two frames.
  EXPECT_NEAR(angle(), 45, 2.5f);  // half way in time, half way in angle
  s.Seconds(0.55f);
  EXPECT_NEAR(angle(), 90, 0.01f);
  s.Seconds(0.2f);
  EXPECT_NEAR(angle(), 90, 0.01f);  // resting at the far end
  // 1.85 s: the return leg runs from 1.25 s to 1.75 s, and the rest at the start lasts until 2 s.
  s.Seconds(0.6f);
  EXPECT_NEAR(angle(), 0, 0.01f);
  // 3.1 s: the second outward leg runs from 2 s to 3 s and must reach the same 90 degrees, with
  // nothing added up from the first cycle.
  s.Seconds(0.2f + 1.05f);
  EXPECT_NEAR(angle(), 90, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Eases, Swings, testing::Values("Linear", "InOutQuad"),
                         [](const auto& c) { return std::string(c.param); });

TEST(BarrierSwingTransitionTest, RecordsItsStartAndWaitsForItsActivator) {
  BarrierScene s("swing-wait");
  s.Activator({0, 0, 20});
  engine::Transform& arm = s.Marker("arm", {0, 2, 0});
  // A start other than zero tells a swing by 60 degrees from a swing to 60: the arm must end at 30
  // + 60 = 90.
  arm.SetLocalEulerAngles({0, 30, 0});
  auto& barrier = s.Barrier<bt::BarrierSwingTransition>(
      {0, 0, 0},
      {{"_transitionObject", "@arm"}, {"_angle", 60}, {"_useActivator", true}, {"_activator", "@activator"}});
  s.Seconds(1);
  // The start is recorded, in degrees, while the barrier is still waiting.
  EXPECT_NEAR(barrier.StartRotation().y, 30, 1e-3f);
  EXPECT_NEAR(arm.LocalEulerAngles().y, 30, 1e-3f);
  EXPECT_TRUE(barrier.MoveTo());
  engine::GameObject* player = track_fixture::AddLooseBox(s.scene, nullptr, {0, 0, 15}, "Player");
  track_fixture::Sweep(*player, {0, 0, 15}, {0, 0, 25}, 10, [&] { s.Frames(1); });
  // The change from true to false shows that the swing has set off, before the angle itself is
  // checked.
  EXPECT_FALSE(barrier.MoveTo());
  s.Seconds(1.1f);
  // No axis is given in the fields, and the swing goes about y.
  EXPECT_NEAR(arm.LocalEulerAngles().y, 90, 0.01f);
}

}  // namespace
