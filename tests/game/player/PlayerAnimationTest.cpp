/*
 * Checks which clip the player's animator plays, at what speed and with what fade, after calls to
 * its animation component. The table test puts a known clip on before both of its calls, so a call
 * that plays nothing shows as that clip still running. The two plain tests cover the action clips
 * with their fades, and the stop.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseNames.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kNone{0, 0, 0};

struct ClipCase {
  BodyState state;
  Vec3 side;
  const char* running;  // clip of UpdateStateAnimation; "" plays nothing
  const char* finish;   // clip of SetFinishAnimation
};

class ClipTable : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipTable, ShapeAndSideChooseTheClip) {
  const ClipCase& c = GetParam();
  PlayerFixture f("clips");
  f.Animation().Fly(1, 0);  // a clip no row expects, to see whether a row changes it
  f.Animation().UpdateStateAnimation(c.state, c.side, 0.25f);
  EXPECT_EQ(f.ClipPlaying(), *c.running ? c.running : "fly");
  // A row without a clip expects the speed of 1 given to Fly, so a call that kept the clip but
  // changed its speed would fail too.
  EXPECT_FLOAT_EQ(f.Animator().Current()->Speed(), *c.running ? 0.25f : 1);

  // Put back because the first call may have replaced it; otherwise a finish call that plays
  // nothing would show the running clip.
  f.Animation().Fly(1, 0);
  f.Animation().SetFinishAnimation(c.state, c.side, 0.25f);
  EXPECT_EQ(f.ClipPlaying(), *c.finish ? c.finish : "fly");
  // The 0.25 passed in is not the speed here: finish clips run at 1, which is also the speed of
  // the fly clip left by the empty rows.
  EXPECT_FLOAT_EQ(f.Animator().Current()->Speed(), 1);
}

// OneHand needs a side for either clip, while OneLeg without one still finishes with finishDance.
// The cast 7 is none of the five shapes and must leave the clip alone in both calls.
INSTANTIATE_TEST_SUITE_P(Shapes, ClipTable,
                         testing::Values(ClipCase{BodyState::OnlyHead, kNone, "head", "finishOnlyHead"},
                                         ClipCase{BodyState::OneHand, kRight, "rightHand", "finishRightHand"},
                                         ClipCase{BodyState::OneHand, kLeft, "leftHand", "finishLeftHand"},
                                         ClipCase{BodyState::OneHand, kNone, "", ""},
                                         ClipCase{BodyState::TwoHands, kLeft, "twoHands", "finishTwoHands"},
                                         ClipCase{BodyState::OneLeg, kRight, "rightLeg", "finishDance"},
                                         ClipCase{BodyState::OneLeg, kLeft, "leftLeg", "finishDance"},
                                         ClipCase{BodyState::OneLeg, kNone, "", "finishDance"},
                                         ClipCase{BodyState::TwoLegs, kRight, "twoLegs", "finishDance"},
                                         ClipCase{BodyState::TwoLegs, kNone, "twoLegs", "finishDance"},
                                         ClipCase{static_cast<BodyState>(7), kRight, "", ""}),
                         [](const auto& c) {
                           // Test names must be unique and a shape can fill several rows, so the
                           // sign of x is added: -1 gives Left, 0 gives Middle.
                           const engine::Vec3 side = c.param.side;
                           const char* towards = side.x > 0 ? "Right" : side.x < 0 ? "Left" : "Middle";
                           return testing_support::EnumName(c.param.state) + "_" + towards;
                         });

TEST(PlayerAnimationTest, ActionClipsPlayAtTheGivenSpeedWithAFixedSpeedFade) {
  PlayerFixture f("action-clips");
  f.Animation().UpdateStateAnimation(BodyState::OnlyHead, kNone, 0);
  f.Seconds(0.2f);
  f.Animation().Flip(0.5f, 0.25f);
  EXPECT_EQ(f.ClipPlaying(), "flip");
  EXPECT_FLOAT_EQ(f.Animator().Current()->Speed(), 0.5f);
  // Half of the 0.25 s fade is over, hence a weight near 0.5. Were the fade slowed by the clip's
  // speed of 0.5, it would be near 0.25.
  f.Seconds(0.125f);
  EXPECT_NEAR(f.Animator().Current()->Weight(), 0.5f, 0.05f);
  // 0.275 s in all, past the end of the fade.
  f.Seconds(0.15f);
  EXPECT_FLOAT_EQ(f.Animator().Current()->Weight(), 1);
  f.Animation().Fall(1, 0.25f);
  EXPECT_EQ(f.ClipPlaying(), "fall");
  // Asked for with no frame since the fall began its own fade: the newest call decides the current
  // clip.
  f.Animation().Fly(2, 0.25f);
  EXPECT_EQ(f.ClipPlaying(), "fly");
  EXPECT_FLOAT_EQ(f.Animator().Current()->Speed(), 2);
}

TEST(PlayerAnimationTest, StopDisablesTheAnimationPlayer) {
  PlayerFixture f("animation-stop");
  f.Animation().Stop();
  EXPECT_FALSE(f.Animator().Enabled());
}

}  // namespace
