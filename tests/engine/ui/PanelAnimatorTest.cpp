/*
 * Checks the opening and closing animation of a panel: fade, growth, clock and clicks. A fresh
 * panel scene is built per test, a state is started by name with Play, and the scene is stepped at
 * 60 frames a second while alpha and scale are read back. Opening runs from alpha 0 and scale 0.9
 * to 1 and 1, and closing runs the other way. The click tests use the button inside the panel to
 * see when the panel accepts the pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/UIGroup.h"

using engine::GameObject;
using engine::PanelAnimator;
using engine::UIGroup;
using ui_test::UiTestScene;

namespace {

constexpr float kFrame = 1.0f / 60;

// A full-screen panel with an animator and a "next" button in the middle.
struct PanelScene {
  PanelScene() : s("ui-panel") {
    panel = s.Rect("panel", {0, 0}, {540, 960});
    // Rect pins the panel to the top left corner, so the pivot has to be moved to the middle
    // afterwards. Otherwise the panel would shrink towards that corner and the button would wander
    // away from the tap position.
    panel->GetComponent<engine::UIRect>()->Stretch();
    panel->GetComponent<engine::UIRect>()->SetPivot({0.5f, 0.5f});
    animator = panel->AddComponent<PanelAnimator>();
    // Nothing here adds a group, so it has to come with the animator. It must be fetched after the
    // animator is added, and the first test asserts that it is there.
    group = panel->GetComponent<UIGroup>();
    // The button's centre is (270, 480), which is also the panel's pivot. A tap there hits it at
    // whatever scale the panel has.
    s.Button("next", {170, 430}, {200, 100}, clicks, panel);
    s.scene.Frame(kFrame);
  }
  float Alpha() const { return group->Alpha(); }
  float Scale() const { return panel->transform().LocalScale().x; }

  UiTestScene s;
  GameObject* panel;
  PanelAnimator* animator;
  UIGroup* group = nullptr;
  // The button's click handler holds a reference to this counter, so a PanelScene must not be
  // copied or moved once it is built.
  int clicks = 0;
};

// `frame` counts from the call of ExpectSamples, not from the start of the scene.
struct Sample {
  int frame;
  float alpha;
  float scale;
};

// Steps the scene on to each sample's frame in turn. Samples must be in rising order, since the
// scene cannot go back.
void ExpectSamples(PanelScene& p, const std::vector<Sample>& samples) {
  int now = 0;
  for (const Sample& sample : samples) {
    for (; now < sample.frame; ++now) p.s.scene.Frame(kFrame);
    EXPECT_NEAR(p.Alpha(), sample.alpha, 1e-3f) << "at frame " << sample.frame;
    EXPECT_NEAR(p.Scale(), sample.scale, 1e-3f) << "at frame " << sample.frame;
  }
}

TEST(PanelAnimatorTest, PanelInFadesAndGrowsOverAQuarterSecond) {
  PanelScene p;
  ASSERT_NE(p.group, nullptr);
  p.animator->Play("Panel In");
  // Play sets the first pose at once, so the panel does not show fully open for a frame before it
  // starts to fade in.
  EXPECT_EQ(p.Alpha(), 0);
  EXPECT_FLOAT_EQ(p.Scale(), 0.9f);
  // Out-quad: at 0.15 s (60 % of the time) 84 % of the way.
  ExpectSamples(p, {{9, 0.84f, 0.984f}, {16, 1, 1}, {40, 1, 1}});
  EXPECT_FALSE(p.animator->IsPlaying());
}

TEST(PanelAnimatorTest, PanelOutFadesAwayWellWithinASecond) {
  PanelScene p;
  p.animator->Play("Panel In");
  // Half a second is more than the opening takes, so closing starts from the fully open panel.
  p.s.scene.Advance(0.5f, kFrame);
  p.animator->Play("Panel Out");
  EXPECT_EQ(p.animator->CurrentState(), "Panel Out");
  // In-quad: at 0.15 s (60 % of the time) 36 % of the way.
  ExpectSamples(p, {{9, 0.64f, 0.964f}, {16, 0, 0.9f}, {60, 0, 0.9f}});
}

// An unknown name must neither stop nor restart the running state. After 0.1 s and ten more frames
// 0.27 s have passed, which is past the end. A restart would have had just 0.17 s and would not
// have reached 1.
TEST(PanelAnimatorTest, UnknownStateChangesNothing) {
  PanelScene p;
  p.animator->Play("Panel In");
  p.s.scene.Advance(0.1f, kFrame);
  const float alpha = p.Alpha();
  p.animator->Play("Panel Sideways");
  p.animator->Play("");
  EXPECT_EQ(p.animator->CurrentState(), "Panel In");
  EXPECT_EQ(p.Alpha(), alpha);
  ExpectSamples(p, {{10, 1, 1}});
}

TEST(PanelAnimatorTest, ClosingHalfwayThroughOpeningDoesNotJump) {
  PanelScene p;
  p.animator->Play("Panel In");
  p.s.scene.Advance(0.125f, kFrame);
  const float halfway = p.Alpha();
  p.animator->Play("Panel Out");
  // Closing starts from the alpha reached so far. Out-quad gives about 0.75 halfway through, and a
  // closing that began at 1 would flash.
  EXPECT_FLOAT_EQ(p.Alpha(), halfway);
  p.s.scene.Frame(kFrame);
  EXPECT_LT(p.Alpha(), halfway);
  // Only the part of the way still to go: three quarters of the fade's time.
  p.s.scene.Advance(0.1875f, kFrame);
  EXPECT_EQ(p.Alpha(), 0);
}

TEST(PanelAnimatorTest, FollowsTheScaledClock) {
  PanelScene p;
  engine::Time::SetTimeScale(0.5f);
  p.animator->Play("Panel In");
  // At half speed 0.25 s of real time is 0.125 s for the animation, so it is still under way. The
  // next 0.25 s completes it.
  p.s.scene.Advance(0.25f, kFrame);
  EXPECT_LT(p.Alpha(), 1);
  p.s.scene.Advance(0.25f, kFrame);
  EXPECT_EQ(p.Alpha(), 1);
}

// A pause panel opens while the game's time stands still.
TEST(PanelAnimatorTest, OnRealTimeItFadesInWhileTimeStandsStill) {
  PanelScene p;
  // On the scaled clock a time scale of 0 would hold alpha at 0 for good.
  p.animator->SetUnscaledTime(true);
  engine::Time::SetTimeScale(0);
  p.animator->Play("Panel In");
  p.s.scene.Advance(0.1f, kFrame);
  EXPECT_GT(p.Alpha(), 0);
  p.s.scene.Advance(0.2f, kFrame);
  EXPECT_EQ(p.Alpha(), 1);
}

TEST(PanelAnimatorTest, DeactivatedWhileClosingEndsClosed) {
  PanelScene p;
  p.animator->Play("Panel Out");
  p.s.scene.Frame(kFrame);
  // Closing has run for one frame. Deactivating the panel has to jump to the end of the state, as
  // no more frames will move it while it is off.
  p.panel->SetActive(false);
  EXPECT_EQ(p.Alpha(), 0);
  p.panel->SetActive(true);
  p.animator->Play("Panel In");
  EXPECT_EQ(p.Alpha(), 0);
}

TEST(PanelAnimatorTest, ClosingPanelTakesNoClicks) {
  PanelScene p;
  p.animator->Play("Panel In");
  p.s.scene.Advance(0.3f, kFrame);
  p.s.Tap({270, 480});
  EXPECT_EQ(p.clicks, 1);
  p.animator->Play("Panel Out");
  // These two taps, one during the fade and one after it, must leave the count at 1. Once opening
  // starts again a tap counts straight away, before the panel is fully visible.
  p.s.Tap({270, 480});
  p.s.scene.Advance(0.5f, kFrame);
  p.s.Tap({270, 480});
  EXPECT_EQ(p.clicks, 1);
  p.animator->Play("Panel In");
  p.s.Tap({270, 480});
  EXPECT_EQ(p.clicks, 2);
}

TEST(PanelAnimatorTest, DoubleTapOnAButtonThatClosesItsPanelCountsOnce) {
  PanelScene p;
  auto* next = p.panel->transform().Find("next")->gameObject().GetComponent<engine::UIButton>();
  // This handler is added after the one that counts. The first tap counts and starts the closing,
  // so the second finds a panel that no longer takes clicks.
  next->OnClick() += engine::Action::Lambda([&p] { p.animator->Play("Panel Out"); });
  p.animator->Play("Panel In");
  p.s.scene.Advance(0.3f, kFrame);
  p.s.Tap({270, 480});
  p.s.Tap({270, 480});
  EXPECT_EQ(p.clicks, 1);
}

TEST(PanelAnimatorTest, FadeReachesWhatIsDrawn) {
  PanelScene p;
  p.animator->Play("Panel In");
  p.s.scene.Advance(0.125f, kFrame);
  const auto& list = p.s.ui.DrawList();
  ASSERT_EQ(list.size(), 1u);
  // The panel has no graphic of its own, so the button is the one item drawn. Its own alpha is 1,
  // which leaves the group's alpha as the result.
  EXPECT_NEAR(list[0].color.a, p.Alpha(), 1e-6f);
  // The button shrinks with the panel, around the panel's centre.
  EXPECT_NEAR(list[0].rect.Width(), 200 * p.Scale(), 1e-3f);
  EXPECT_NEAR(list[0].rect.Center().x, 270, 1e-3f);
}

}  // namespace
