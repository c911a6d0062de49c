/*
 * Checks steering, running speed and the player's place behind the follower it trails along the
 * track. Pointer events go into the UI system, a frame lets the game take them up, deltaX on the
 * touch component holds the result, and the player then moves to the matching side offset. Tests
 * that steer press start first, except the one showing that earlier drags are ignored. The jump
 * test calls movement and animation in the order of a take-off and a landing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/CaseNames.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vec3;
using testing_support::PlayerFixture;
using testing_support::PlayerSettings;

// Presses on the steering area, moves by each horizontal step in pixels, one frame per move.
void Drag(PlayerFixture& f, const std::vector<float>& steps, bool lift = true) {
  auto& ui = f.scene.System<engine::UISystem>();
  float x = 270, y = 500;
  ui.PointerDown(1, x, y);
  f.Frame();
  for (float step : steps) {
    x += step;
    ui.PointerMove(1, x, y);
    f.Frame();
  }
  // No frame follows the lift, so the caller's next frame is the first to run after it.
  if (lift) ui.PointerUp(1, x, y);
}

// The player's sideways distance from the track's middle (the track runs along +z).
float Sideways(const PlayerFixture& f) {
  // x is the side offset only while the track is straight; the bend test reads SideOffset instead.
  return f.Player().transform().Position().x;
}

TEST(PlayerMovementTest, DragsBeforeTheStartAreIgnored) {
  PlayerFixture f("drag-before-start");
  Drag(f, {100, 100});
  f.Seconds(0.5f);
  EXPECT_FLOAT_EQ(f.Touch().deltaX, 0);
  // Still at its starting point (0, 0, 5), so the half second has not set the player running
  // either.
  EXPECT_LT(glm::distance(f.Player().transform().Position(), Vec3(0, 0, 5)), 1e-4f);
}

// The expected deltaX is the sum of the steps divided by the screen width of 540 and multiplied by
// slideRatio, at most 1. The expected offset is deltaX times splineWidth.
struct DragCase {
  float slideRatio;
  float splineWidth;
  std::vector<float> steps;
  float deltaX;
  float offset;
};

class DragTable : public testing::TestWithParam<DragCase> {};

TEST_P(DragTable, DragsSetAnAbsoluteSidewaysPositionThatStaysAfterTheFingerLifts) {
  const DragCase& c = GetParam();
  PlayerSettings settings;
  settings.slideRatio = c.slideRatio;
  settings.splineWidth = c.splineWidth;
  PlayerFixture f("drag-table", settings);
  f.PressStart();
  Drag(f, c.steps);
  EXPECT_NEAR(f.Touch().deltaX, c.deltaX, 1e-5f);
  f.Seconds(1);
  EXPECT_NEAR(Sideways(f), c.offset, 1e-3f);
  // The second look, a second later, tells a held position from a sideways speed, which would have
  // carried the player further.
  f.Seconds(1);
  EXPECT_NEAR(Sideways(f), c.offset, 1e-3f);
}

// The last row worked through: 108 - 54 = 54 pixels, 54 / 540 = 0.1, times 1.5 is 0.15, times the
// width of 2 is 0.3. In the second row 370 pixels at ratio 2 would give about 1.37, which is cut
// to 1.
INSTANTIATE_TEST_SUITE_P(Drags, DragTable,
                         testing::Values(DragCase{2, 3, {270}, 1, 3},       // half the screen: the edge
                                         DragCase{2, 3, {270, 100}, 1, 3},  // further right stays at 1
                                         DragCase{1, 2.5f, {-135}, -0.25f, -0.625f},
                                         DragCase{1.5f, 2, {108, -54}, 0.15f, 0.3f}),
                         [](const auto& c) {
                           // The steps belong in the name because the first two rows differ only
                           // in their second step.
                           std::string name = testing_support::Name("Slide", c.param.slideRatio);
                           for (float step : c.param.steps) name += "_" + testing_support::Name("By", step);
                           return name;
                         });

// Round a right-angled bend the player keeps the side it was steered to, measured from the track point it
// trails. From the follower's own point the trail would read as a sideways drift of its own.
TEST(PlayerMovementTest, TheSideOffsetHoldsRoundABend) {
  PlayerSettings settings;
  settings.slideRatio = 1;
  settings.trackPoints = {{0, 0, 0}, {0, 0, 30}, {10, 0, 45}, {30, 0, 50}, {100, 0, 50}};
  PlayerFixture f("bend", settings);
  f.PressStart();
  // A quarter of the screen to the left, for which the loop below expects a side offset of -0.625.
  Drag(f, {-135});
  f.Seconds(0.5f);
  float furthest = 0;
  // The offset is looked at in each of 480 frames, so a brief swing inside the corner counts as
  // much as the final state.
  for (int frame = 0; frame < 8 * 60; ++frame) {
    f.Frame();
    // Adding 0.625 turns the offset into its error from -0.625, and the absolute value catches a
    // drift to either side.
    furthest = std::max(furthest, std::abs(f.Movement().SideOffset() + 0.625f));
  }
  // Facing +x shows that the bend was passed; a follower stuck on the straight could meet the
  // limit below without testing anything.
  EXPECT_GT(glm::dot(f.Follower().transform().Forward(), Vec3(1, 0, 0)), 0.99f) << "the follower went round";
  EXPECT_LT(furthest, 0.1f);
}

// Two fingers moving together steer as one; once the first lifts, the other steers on its own.
TEST(PlayerMovementTest, OnlyTheFirstFingerDownSteers) {
  PlayerSettings settings;
  settings.slideRatio = 1;
  PlayerFixture f("first-finger", settings);
  f.PressStart();
  auto& ui = f.scene.System<engine::UISystem>();
  ui.PointerDown(1, 200, 500);
  ui.PointerDown(2, 300, 600);
  f.Frame();
  // Both fingers move 54 pixels within one frame. Adding them up would give 0.2 where 54 / 540 =
  // 0.1 is wanted.
  ui.PointerMove(2, 354, 600);
  ui.PointerMove(1, 254, 500);
  f.Frame();
  EXPECT_NEAR(f.Touch().deltaX, 0.1f, 1e-5f) << "54 pixels of a 540 wide screen, once";
  ui.PointerUp(1, 254, 500);
  // From 354 back to 300 is -54 pixels, so the second finger carries on from the 0.1 left by the
  // first and brings it to 0.
  ui.PointerMove(2, 300, 600);
  f.Frame();
  EXPECT_NEAR(f.Touch().deltaX, 0, 1e-5f);
  ui.PointerUp(2, 300, 600);
}

// A release that never reached the steering area (it was switched off) leaves no finger behind that would
// keep every later one from steering.
TEST(PlayerMovementTest, AFingerLiftedWhileTheAreaWasOffGivesWay) {
  PlayerSettings settings;
  settings.slideRatio = 1;
  PlayerFixture f("lost-finger", settings);
  f.PressStart();
  auto& ui = f.scene.System<engine::UISystem>();
  ui.PointerDown(1, 200, 500);
  f.Touch().SetEnabled(false);
  ui.PointerUp(1, 200, 500);
  f.Touch().SetEnabled(true);
  ui.PointerDown(2, 200, 500);
  ui.PointerMove(2, 254, 500);
  f.Frame();
  EXPECT_NEAR(f.Touch().deltaX, 0.1f, 1e-5f);
  ui.PointerUp(2, 254, 500);
}

TEST(PlayerMovementTest, TheSpeedComesFromTheSettingsUnlessACustomValueIsGiven) {
  PlayerFixture f("move-speed", {.moveSpeed = 7});
  // With false the number is ignored: 5 goes in, and the 7 of the settings comes out.
  f.Movement().SetMoveSpeed(false, 5);
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 7);
  // Zero is a custom value like any other and does not fall back to the settings.
  f.Movement().SetMoveSpeed(true, 0);
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 0);
  f.Movement().SetMoveSpeed(true, 14);
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 14);
}

TEST(PlayerMovementTest, ThePlayerTrailsTheFollowerAlongTheTrackAndFacesAlongIt) {
  PlayerFixture f("running");
  f.PressStart();
  f.Seconds(2);
  Vec3 follower = f.Follower().transform().Position();
  Vec3 player = f.Player().transform().Position();
  // At the default speed of 9, two seconds cover 18 units from z = 5. A slack of 5 is allowed for
  // the distance trailed, so z must pass 18.
  EXPECT_GT(player.z, 5 + 9 * 2 - 5);
  EXPECT_LT(player.z, follower.z);
  EXPECT_NEAR(player.x, 0, 1e-4f);
  EXPECT_NEAR(player.y, 0, 1e-4f);
  EXPECT_NEAR(glm::dot(f.Player().transform().Forward(), engine::axis::kForward), 1, 1e-4f);
}

TEST(PlayerMovementTest, AJumpLeavesTheHeightToItselfAtDoubleSpeedAndTheLandingGivesItBack) {
  PlayerFixture f("jump-calls", {.startParts = 2});
  f.PressStart();
  f.Seconds(0.5f);
  // Take-off, as a jump plate does it.
  f.Movement().SetMoveSpeed(true, MainData::Default()->MoveSpeed() * 2);
  // While this is off the movement leaves y alone; otherwise the height set by hand below would be
  // drawn back to the track.
  f.Movement().SetMoveY(false);
  f.Animation().Flip(1 / (3 * 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 18);
  EXPECT_EQ(f.ClipPlaying(), "flip");
  EXPECT_FLOAT_EQ(f.Animator().Current()->Speed(), 1 / 1.5f);
  Vec3 raised = f.Player().transform().Position() + Vec3(0, 3, 0);
  f.Player().transform().SetPosition(raised);
  float zBefore = raised.z;
  f.Seconds(0.5f);
  EXPECT_FLOAT_EQ(f.Player().transform().Position().y, 3);
  // Half a second at 18 is about 9 units, of which more than 4 are asked: z must keep following
  // while only the height is free.
  EXPECT_GT(f.Player().transform().Position().z, zBefore + 4);

  // Landing.
  f.Movement().SetMoveSpeed(false, 5);
  // Giving the height back is what brings the player down from 3 to the track within the half
  // second at the end.
  f.Movement().SetMoveY(true);
  // The clip is chosen again from the current body shape, since ending the jump's movement does
  // not by itself replace the flip.
  f.Animation().UpdateStateAnimation(f.Body().CurrentBodyState(), f.Body().BodyPartSide(), 0.25f);
  EXPECT_FLOAT_EQ(f.Follower().FollowSpeed(), 9);
  EXPECT_EQ(f.ClipPlaying(), "head");
  EXPECT_FLOAT_EQ(f.Animator().Current()->Speed(), 0.25f);
  f.Seconds(0.5f);
  EXPECT_NEAR(f.Player().transform().Position().y, 0, 1e-3f);
}

TEST(PlayerMovementTest, AfterTheLossThePlayerKeepsItsLastPose) {
  PlayerFixture f("stop-after-loss");
  f.PressStart();
  Drag(f, {60});
  f.Seconds(1);
  f.Player().OnLose();
  // The pose is taken right after the loss and compared exactly, so neither the track nor the
  // later drag of 200 pixels may shift the player even slightly.
  Vec3 position = f.Player().transform().Position();
  engine::Quat rotation = f.Player().transform().Rotation();
  Drag(f, {200});
  f.Seconds(1);
  EXPECT_EQ(f.Player().transform().Position(), position);
  EXPECT_EQ(f.Player().transform().Rotation(), rotation);
}

}  // namespace
