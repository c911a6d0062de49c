/*
 * Checks where rectangles end up on the screen, in pixels with y growing downwards. A table case
 * sets the screen size and scale mode, lets a small placing function set anchors, pivot and size
 * on a new rectangle, and compares the result after one frame. The other tests cover a scaled
 * parent, a change of screen size and the safe area. They compare through the same helper, which
 * allows for rounding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "UiTestScene.h"
#include "engine/ui/UISafeArea.h"

using engine::CanvasScaleMode;
using engine::GameObject;
using engine::ScreenRect;
using engine::UIRect;
using engine::Vec2;

namespace {

// `screen` and `expected` are in pixels, while `place` works in canvas units. The same placing
// function can therefore serve several screens, with the scale showing up in `expected`.
struct LayoutCase {
  const char* name;
  Vec2 screen;
  CanvasScaleMode mode;
  std::function<void(UIRect&)> place;
  ScreenRect expected;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

// The four edges are compared one by one with a tolerance of a thousandth of a pixel, so a failure
// names the edge that is off.
void ExpectRect(const ScreenRect& actual, const ScreenRect& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

void Stretch(UIRect& r) {
  r.Stretch();
}
// On stretched axes the size delta is added to the parent's size. At the reference width that
// gives 540 - 40 = 500, shared evenly on both sides: 20 to 520.
void StretchWithMargin(UIRect& r) {
  r.Stretch();
  r.SetSizeDelta({-40, -40});
}
// Both anchors on one point make the size delta the full size. At the reference size the anchor is
// (270, 480), the offset moves the centre to (270, 530), and 200 x 100 around it gives (170, 480)
// to (370, 580).
void Centre(UIRect& r) {
  r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r.SetSizeDelta({200, 100});
  r.SetAnchoredPosition({0, 50});
}
// Pinning puts the rectangle's own corner on the parent's corner, so the offset must point
// inwards: the right edge is at 540 - 10 = 530 and the left one at 430.
void TopRight(UIRect& r) {
  r.Pin({1, 0}, {100, 60}, {-10, 10});
}
// Here inwards means a negative y: the bottom edge is at 960 - 10 = 950 and the top one at 890.
void BottomLeft(UIRect& r) {
  r.Pin({0, 1}, {100, 60}, {10, -10});
}
// The anchors span the width, so a width delta of 0 means full width. The pivot on the top edge
// makes the height of 80 grow downwards from the top of the screen.
void TopBar(UIRect& r) {
  r.SetAnchors({0, 0}, {1, 0});
  r.SetPivot({0.5f, 0});
  r.SetSizeDelta({0, 80});
}

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, RectangleOnScreen) {
  const LayoutCase& c = GetParam();
  ui_test::UiTestScene s("ui-layout", static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  s.canvas->SetScaleMode(c.mode);
  // A match of 0 makes the width decide the scale. It is set in the Fit cases too but must not
  // matter there: by width, 1080 x 960 would give scale 2, while the cases at that size expect
  // scale 1.
  s.canvas->SetMatchWidthOrHeight(0);
  auto* rect = s.scene.CreateObject("r", &s.root->transform())->AddComponent<UIRect>();
  c.place(*rect);
  s.scene.Frame(1.0f / 60);
  ExpectRect(rect->ScreenRectangle(), c.expected);
}

// Reference 540 x 960. Fit at 1080 x 1920 doubles everything; at 1080 x 960 the height decides (scale 1)
// and the canvas is 1080 units wide. Matching the width at 1080 x 2340 gives scale 2 and a canvas 1170 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    testing::Values(
        LayoutCase{"StretchAtReference", {540, 960}, CanvasScaleMode::Fit, Stretch, {{0, 0}, {540, 960}}},
        LayoutCase{"StretchAtDouble", {1080, 1920}, CanvasScaleMode::Fit, Stretch, {{0, 0}, {1080, 1920}}},
        LayoutCase{
            "MarginAtReference", {540, 960}, CanvasScaleMode::Fit, StretchWithMargin, {{20, 20}, {520, 940}}},
        LayoutCase{"MarginAtDouble",
                   {1080, 1920},
                   CanvasScaleMode::Fit,
                   StretchWithMargin,
                   {{40, 40}, {1040, 1880}}},
        LayoutCase{"CentreAtReference", {540, 960}, CanvasScaleMode::Fit, Centre, {{170, 480}, {370, 580}}},
        LayoutCase{"CentreAtDouble", {1080, 1920}, CanvasScaleMode::Fit, Centre, {{340, 960}, {740, 1160}}},
        LayoutCase{"CornerAtReference", {540, 960}, CanvasScaleMode::Fit, TopRight, {{430, 10}, {530, 70}}},
        LayoutCase{"CornerAtDouble", {1080, 1920}, CanvasScaleMode::Fit, TopRight, {{860, 20}, {1060, 140}}},
        LayoutCase{
            "CornerOnWideScreen", {1080, 960}, CanvasScaleMode::Fit, TopRight, {{970, 10}, {1070, 70}}},
        LayoutCase{"BottomCornerOnWideScreen",
                   {1080, 960},
                   CanvasScaleMode::Fit,
                   BottomLeft,
                   {{10, 890}, {110, 950}}},
        LayoutCase{"TopBarMatchingWidth",
                   {1080, 2340},
                   CanvasScaleMode::MatchWidthOrHeight,
                   TopBar,
                   {{0, 0}, {1080, 160}}},
        LayoutCase{"CentreMatchingWidth",
                   {1080, 2340},
                   CanvasScaleMode::MatchWidthOrHeight,
                   Centre,
                   {{340, 1170}, {740, 1370}}},
        LayoutCase{"ConstantPixels",
                   {1080, 1920},
                   CanvasScaleMode::ConstantPixelSize,
                   TopRight,
                   {{970, 10}, {1070, 70}}}),
    [](const testing::TestParamInfo<LayoutCase>& test) { return test.param.name; });

// The stretched panel has its pivot in the middle, (270, 480). Half the size leaves 270 x 480
// around that point, from (135, 240) to (405, 720). The child starts at the shrunken corner, and
// its 100 units become 50 pixels.
TEST(LayoutScaleTest, ScaledPanelShrinksItsChildrenAroundItsPivot) {
  ui_test::UiTestScene s("ui-layout-scale");
  GameObject* panel = s.scene.CreateObject("panel", &s.root->transform());
  panel->AddComponent<UIRect>()->Stretch();
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  GameObject* corner = s.Image("corner", {0, 0}, {100, 100}, panel);
  ExpectRect(panel->GetComponent<UIRect>()->ScreenRectangle(), {{135, 240}, {405, 720}});
  ExpectRect(corner->GetComponent<UIRect>()->ScreenRectangle(), {{135, 240}, {185, 290}});
  ASSERT_EQ(s.ui.DrawList().size(), 1u);
  // The draw list must agree with the rectangle the component reports, otherwise the picture would
  // differ from the layout.
  ExpectRect(s.ui.DrawList()[0].rect, {{135, 240}, {185, 290}});
}

// Pinned to the bottom right corner, the image has to move as well as grow: its left edge goes
// from 540 - 100 = 440 to 1080 - 200 = 880.
TEST(LayoutScaleTest, ScreenSizeChangeMovesTheLayout) {
  ui_test::UiTestScene s("ui-layout-resize");
  GameObject* corner = s.Image("corner", {0, 0}, {100, 100});
  corner->GetComponent<UIRect>()->Pin({1, 1}, {100, 100});
  s.scene.Frame(1.0f / 60);
  ExpectRect(s.ui.DrawList()[0].rect, {{440, 860}, {540, 960}});
  s.ui.SetScreenSize(1080, 1920);
  s.scene.Frame(1.0f / 60);
  ExpectRect(s.ui.DrawList()[0].rect, {{880, 1720}, {1080, 1920}});
}

}  // namespace

namespace {

TEST(SafeAreaTest, ContentKeepsClearOfTheInsetsAndBackgroundsDoNot) {
  ui_test::UiTestScene s("ui-safe", 1080, 1920);
  // The second value is the top inset and the fourth the bottom one, both in screen pixels and not
  // scaled. The bar starts at 88 and the footer ends at 1920 - 68 = 1852, while their 200 x 50
  // units double to 400 x 100.
  s.ui.SetSafeAreaInsets(0, 88, 0, 68);
  auto* background = s.scene.CreateObject("background", &s.root->transform())->AddComponent<UIRect>();
  background->Stretch();
  GameObject* content = s.scene.CreateObject("content", &s.root->transform());
  // The inset applies to what hangs below this object. The background is its sibling, so it still
  // fills the whole screen.
  content->AddComponent<engine::UISafeArea>();
  auto* bar = s.scene.CreateObject("bar", &content->transform())->AddComponent<UIRect>();
  bar->Pin({0.5f, 0}, {200, 50});
  auto* footer = s.scene.CreateObject("footer", &content->transform())->AddComponent<UIRect>();
  footer->Pin({0.5f, 1}, {200, 50});
  ExpectRect(background->ScreenRectangle(), {{0, 0}, {1080, 1920}});
  ExpectRect(bar->ScreenRectangle(), {{340, 88}, {740, 188}});
  ExpectRect(footer->ScreenRectangle(), {{340, 1752}, {740, 1852}});
}

// The insets add up to 800 x 1400 on a screen of 540 x 960, so plain subtraction would give a
// width of -260 and a height of -440. The area must stop at zero instead.
TEST(SafeAreaTest, InsetsLargerThanTheScreenLeaveAnEmptyArea) {
  ui_test::UiTestScene s("ui-safe-huge");
  s.ui.SetSafeAreaInsets(400, 700, 400, 700);
  const ScreenRect safe = s.ui.SafeArea();
  EXPECT_GE(safe.Width(), 0);
  EXPECT_GE(safe.Height(), 0);
  GameObject* content = s.scene.CreateObject("content", &s.root->transform());
  content->AddComponent<engine::UISafeArea>();
  // The image has a fixed size of its own, so it is still drawn although its parent's area has
  // collapsed.
  s.Image("inside", {0, 0}, {10, 10}, content);
  EXPECT_EQ(s.ui.DrawList().size(), 1u);
}

}  // namespace
