/*
 * Checks the order in which the UI draws its graphics, what it leaves out and which values a draw
 * item holds. A table case builds objects on a fresh scene, lets one frame pass and compares the
 * names in the draw list, bottom first, with the expected ones. The single tests after the table
 * build their own scenes and read item colours, scaled sizes, clicks and hit tests. Clicks belong
 * here because a tap must land on the graphic that is drawn on top.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/UIGroup.h"

using engine::Canvas;
using engine::GameObject;
using engine::UIDrawKind;
using ui_test::UiTestScene;
using Names = std::vector<std::string>;

namespace {

// Keeps the order of the draw list, so the last name is the graphic on top. Two objects with the
// same name could not be told apart, hence the distinct names in the cases.
Names DrawnNames(engine::UISystem& ui) {
  Names names;
  for (const engine::UIDrawItem& item : ui.DrawList()) names.push_back(item.graphic->gameObject().Name());
  return names;
}

// The order is set even when overriding is off, so that a case can show that the number then has
// no effect.
Canvas* NestedCanvas(GameObject* object, bool overrideSorting, int order) {
  auto* canvas = object->AddComponent<Canvas>();
  canvas->SetOverrideSorting(overrideSorting);
  canvas->SetSortingOrder(order);
  return canvas;
}

// One row of the table. `expected` lists names from the first drawn (bottom) to the last drawn
// (top), and `name` also becomes part of the test's name, so it may hold letters, digits and
// underscores but no spaces.
struct OrderCase {
  const char* name;
  std::function<void(UiTestScene&)> build;
  Names expected;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.name;
}

class DrawOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrderTest, Names) {
  UiTestScene s("ui-order");
  GetParam().build(s);
  s.scene.Frame(1.0f / 60);
  EXPECT_EQ(DrawnNames(s.ui), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    testing::Values(
        OrderCase{"DepthFirstInSiblingOrder",
                  [](UiTestScene& s) {
                    GameObject* a = s.Image("a", {0, 0}, {100, 100});
                    // Children follow their parent but come before the parent's next sibling: a1
                    // and a2 are drawn between a and b.
                    s.Image("a1", {0, 0}, {10, 10}, a);
                    s.Image("a2", {0, 0}, {10, 10}, a);
                    s.Image("b", {0, 0}, {100, 100});
                  },
                  {"a", "a1", "a2", "b"}},
        OrderCase{"LastSiblingDrawsOnTop",
                  [](UiTestScene& s) {
                    GameObject* a = s.Image("a", {0, 0}, {100, 100});
                    s.Image("b", {0, 0}, {100, 100});
                    // b was created later and would be on top. The move changes the sibling order
                    // to b, a, and the draw order follows it.
                    a->transform().SetAsLastSibling();
                  },
                  {"b", "a"}},
        OrderCase{"HiddenBranchesAreLeftOut",
                  [](UiTestScene& s) {
                    GameObject* a = s.Image("a", {0, 0}, {100, 100});
                    s.Image("a1", {0, 0}, {10, 10}, a);
                    // Switching off the parent must hide a1 too, although a1 itself stays active.
                    // The graphics after it are hidden by other means: a disabled component, a
                    // colour with alpha 0 and a width of 0. The expected list is empty, so a
                    // single one that slips through fails the case.
                    a->SetActive(false);
                    s.Image("b", {0, 0}, {100, 100})->GetComponent<engine::UIImage>()->SetEnabled(false);
                    s.Image("c", {0, 0}, {100, 100})->GetComponent<engine::UIImage>()->SetColor({1, 1, 1, 0});
                    s.Text("", {0, 0}, {100, 100}, false);
                    s.Image("d", {0, 0}, {0, 100});
                  },
                  Names{}},
        OrderCase{"OverridingCanvasDrawsAboveItsParentCanvas",
                  [](UiTestScene& s) {
                    GameObject* popup = s.Image("popup", {0, 0}, {100, 100});
                    // In plain hierarchy order the popup would come first. Order 1 lifts its whole
                    // layer above the root canvas, and the child moves up with it.
                    NestedCanvas(popup, true, 1);
                    s.Image("popup child", {0, 0}, {10, 10}, popup);
                    s.Image("later sibling", {0, 0}, {100, 100});
                  },
                  {"later sibling", "popup", "popup child"}},
        OrderCase{"NestedCanvasWithoutOverrideStaysInPlace",
                  [](UiTestScene& s) {
                    // Order 5 would put "inner" last if it counted. With overriding off the canvas
                    // keeps its place among its siblings.
                    NestedCanvas(s.Image("inner", {0, 0}, {100, 100}), false, 5);
                    s.Image("later sibling", {0, 0}, {100, 100});
                  },
                  {"inner", "later sibling"}},
        OrderCase{"EqualOrderPutsTheNestedLayerAfterItsParent",
                  [](UiTestScene& s) {
                    // The root canvas keeps its default order, which 0 equals. The tie is settled
                    // by nesting: the inner layer comes after everything in its parent, even after
                    // a sibling created later.
                    NestedCanvas(s.Image("popup", {0, 0}, {100, 100}), true, 0);
                    s.Image("later sibling", {0, 0}, {100, 100});
                  },
                  {"later sibling", "popup"}},
        OrderCase{"EqualOrderRootCanvasesInHierarchyOrder",
                  [](UiTestScene& s) {
                    s.Image("first canvas item", {0, 0}, {100, 100});
                    // Created without a parent, so its canvas is a second root canvas and not one
                    // nested in the first.
                    GameObject* second = s.scene.CreateObject("second canvas");
                    second->AddComponent<Canvas>();
                    s.Image("second canvas item", {0, 0}, {100, 100}, second);
                    s.root->SetActive(
                        false);  // enabled again after the second: order of scene roots still wins
                    s.root->SetActive(true);
                  },
                  {"first canvas item", "second canvas item"}},
        OrderCase{"RootCanvasesBySortingOrder",
                  [](UiTestScene& s) {
                    // The second canvas keeps its default order, which is below 5, so it is drawn
                    // first although it comes later in the hierarchy.
                    s.canvas->SetSortingOrder(5);
                    s.Image("first canvas item", {0, 0}, {100, 100});
                    GameObject* second = s.scene.CreateObject("second canvas");
                    second->AddComponent<Canvas>();
                    s.Image("second canvas item", {0, 0}, {100, 100}, second);
                  },
                  {"second canvas item", "first canvas item"}},
        OrderCase{"DisabledCanvasHidesItsTree",
                  [](UiTestScene& s) {
                    GameObject* inner = s.Image("inner", {0, 0}, {100, 100});
                    // The canvas sits on the same object as the image of "inner", so disabling it
                    // takes away that image as well as the child. "other" belongs to the root
                    // canvas and stays.
                    NestedCanvas(inner, true, 3)->SetEnabled(false);
                    s.Image("inner child", {0, 0}, {10, 10}, inner);
                    s.Image("other", {0, 0}, {100, 100});
                  },
                  {"other"}}),
    [](const testing::TestParamInfo<OrderCase>& test) { return test.param.name; });

// The alphas along the parent chain multiply with the image's own: 0.5 * 0.5 * 0.8 = 0.2. Red
// stays at 1, so the fade goes into alpha alone and the colour is not multiplied by it.
TEST(DrawListTest, GroupAlphasMultiply) {
  UiTestScene s("ui-alpha");
  GameObject* outer = s.Rect("outer", {0, 0}, {540, 960});
  outer->AddComponent<engine::UIGroup>()->SetAlpha(0.5f);
  GameObject* inner = s.Rect("inner", {0, 0}, {540, 960}, outer);
  inner->AddComponent<engine::UIGroup>()->SetAlpha(0.5f);
  s.Image("image", {0, 0}, {100, 100}, inner)->GetComponent<engine::UIImage>()->SetColor({1, 0, 0, 0.8f});
  // No frame has passed since the objects were made, so the list has to be up to date when it is
  // asked for. The assertion stops the test before item 0 of an empty list is read.
  ASSERT_EQ(s.ui.DrawList().size(), 1u);
  const engine::UIDrawItem& item = s.ui.DrawList()[0];
  EXPECT_FLOAT_EQ(item.color.a, 0.2f);
  EXPECT_FLOAT_EQ(item.color.r, 1.0f);
}

// The screen is twice the reference size, so lengths in canvas units arrive in pixels at scale 2:
// radius 12 becomes 24 and font size 30 becomes 60. The rectangle from (10, 20) to (210, 120)
// becomes (20, 40) to (420, 240).
TEST(DrawListTest, ItemsCarryWhatTheRendererNeeds) {
  UiTestScene s("ui-items", 1080, 1920);
  auto* image = s.Image("panel", {10, 20}, {200, 100})->GetComponent<engine::UIImage>();
  image->SetCornerRadius(12);
  auto* text = s.Text("LEVEL 7", {10, 20}, {200, 100}, false)->GetComponent<engine::UIText>();
  text->SetFontSize(30);
  text->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);
  text->SetBold(true);
  const auto& list = s.ui.DrawList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, UIDrawKind::Image);
  EXPECT_FLOAT_EQ(list[0].cornerRadius, 24);
  EXPECT_EQ(list[0].rect, (engine::ScreenRect{{20, 40}, {420, 240}}));
  EXPECT_EQ(list[1].kind, UIDrawKind::Text);
  EXPECT_EQ(list[1].text, "LEVEL 7");
  EXPECT_FLOAT_EQ(list[1].fontSize, 60);
  EXPECT_EQ(list[1].hAlign, engine::HorizontalAlign::Left);
  EXPECT_EQ(list[1].vAlign, engine::VerticalAlign::Top);
  EXPECT_TRUE(list[1].bold);
}

// The cover is the later sibling and fills the screen, so by sibling order it would take both
// taps. The popup's canvas has order 1 and wins at (50, 50), while (300, 300) lies outside the
// popup and reaches the cover. One click on both counters shows that no tap went to two buttons.
TEST(DrawListTest, ClicksFollowTheCanvasOrderToo) {
  UiTestScene s("ui-sorted-click");
  int popupClicks = 0, coverClicks = 0;
  engine::UIButton* popup = s.Button("popup", {0, 0}, {100, 100}, popupClicks);
  NestedCanvas(&popup->gameObject(), true, 1);
  s.Button("cover", {0, 0}, {540, 960}, coverClicks);
  s.Tap({50, 50});
  s.Tap({300, 300});
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(coverClicks, 1);
}

// Drawing and hit testing part ways here: alpha 0 drops the image from the draw list, but it still
// catches the pointer. The second hit test at x = 600 is beyond the right edge at 540 and finds
// nothing.
TEST(DrawListTest, InvisibleAreaStillTakesThePointer) {
  UiTestScene s("ui-invisible");
  GameObject* area = s.Image("area", {0, 0}, {540, 960});
  area->GetComponent<engine::UIImage>()->SetColor({1, 1, 1, 0});
  EXPECT_TRUE(s.ui.DrawList().empty());
  EXPECT_EQ(s.ui.HitTest(270, 480), area);
  EXPECT_EQ(s.ui.HitTest(600, 480), nullptr);
}

}  // namespace
