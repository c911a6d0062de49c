/*
 * Feeds pointer events into a small UI scene and counts the clicks that reach each button. Each
 * case acts on the same pair of overlapping buttons, whose clicks add to counters in Overlap, and
 * the shared test body then compares both counters with the case's totals. Together the cases fix
 * the rules: the topmost element that takes the pointer gets the press, and a click needs press
 * and release on the same button by the same pointer. Two separate tests cover the look of a held
 * button and a click handler that destroys its own button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "UiTestScene.h"
#include "engine/ui/UIGroup.h"

using engine::GameObject;
using engine::UIButton;
using engine::Vec2;
using ui_test::UiTestScene;

namespace {

// Two overlapping buttons: `back` (0..200 x 0..200) and, drawn after it, `front` (100..300 x 100..300).
struct Overlap {
  explicit Overlap(UiTestScene& s) {
    // The counters already hold 0 here, since member initialisers run before the constructor body.
    // The buttons go on counting into these members, so an Overlap must stay in place while its
    // scene receives input.
    back = s.Button("back", {0, 0}, {200, 200}, backClicks);
    front = s.Button("front", {100, 100}, {200, 200}, frontClicks);
  }
  UIButton* back;
  UIButton* front;
  int backClicks = 0;
  int frontClicks = 0;
};

// The name also becomes the suffix of the test's name, so it must be unique and free of spaces and
// punctuation. The two numbers are the total clicks expected on each button after act.
struct ClickCase {
  const char* name;
  std::function<void(UiTestScene&, Overlap&)> act;
  int back;
  int front;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClickCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}

class ClickTest : public testing::TestWithParam<ClickCase> {};

TEST_P(ClickTest, Counts) {
  UiTestScene s("ui-click");
  Overlap o(s);
  s.scene.Frame(1.0f / 60);
  GetParam().act(s, o);
  EXPECT_EQ(o.backClicks, GetParam().back);
  EXPECT_EQ(o.frontClicks, GetParam().front);
}

// One pointer id is kept throughout, so the three events form a single gesture, with a frame after
// each. The move goes to the midpoint: from (250, 250) to (400, 400) it passes (325, 325), already
// outside front.
void PressMoveRelease(UiTestScene& s, Vec2 press, Vec2 release) {
  s.ui.PointerDown(3, press.x, press.y);
  s.scene.Frame(1.0f / 60);
  s.ui.PointerMove(3, (press.x + release.x) / 2, (press.y + release.y) / 2);
  s.scene.Frame(1.0f / 60);
  s.ui.PointerUp(3, release.x, release.y);
  s.scene.Frame(1.0f / 60);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickTest,
    testing::Values(ClickCase{"TopmostOfOverlapWins",
                              [](UiTestScene& s, Overlap&) {
                                s.Tap({150, 150});
                              },
                              0, 1},
                    ClickCase{"UncoveredPartOfBack",
                              [](UiTestScene& s, Overlap&) {
                                s.Tap({50, 50});
                              },
                              1, 0},
                    ClickCase{"NothingThere",
                              [](UiTestScene& s, Overlap&) {
                                s.Tap({400, 400});
                              },
                              0, 0},
                    ClickCase{"SiblingOrderDecidesTheTop",
                              [](UiTestScene& s, Overlap& o) {
                                // Moving front to first place draws back after it, so the same
                                // point that hit front before now belongs to back.
                                o.front->transform().SetAsFirstSibling();
                                s.Tap({150, 150});
                              },
                              1, 0},
                    ClickCase{"PressInsideReleaseOutside",
                              [](UiTestScene& s, Overlap&) {
                                PressMoveRelease(s, {250, 250}, {400, 400});
                              },
                              0, 0},
                    ClickCase{"PressOutsideReleaseInside",
                              [](UiTestScene& s, Overlap&) {
                                PressMoveRelease(s, {400, 400}, {250, 250});
                              },
                              0, 0},
                    ClickCase{"PressOnOneReleaseOnTheOther",
                              [](UiTestScene& s, Overlap&) {
                                // The press belongs to back and the release lands on front, so
                                // neither sees a whole click.
                                PressMoveRelease(s, {50, 50}, {250, 250});
                              },
                              0, 0},
                    ClickCase{"MovingWithinTheButtonStillClicks",
                              [](UiTestScene& s, Overlap&) {
                                // The pointer travels 160 units each way but stays inside front's
                                // 100..300, so distance alone does not cancel a click.
                                PressMoveRelease(s, {120, 120}, {280, 280});
                              },
                              0, 1},
                    ClickCase{"InactivePanelGetsNothing",
                              [](UiTestScene& s, Overlap& o) {
                                o.front->gameObject().SetActive(false);
                                s.Tap({150, 150});
                                // Only front covered this point, so with front inactive the tap
                                // hits nothing and back's count stays at 1.
                                s.Tap({250, 250});
                              },
                              1, 0},
                    ClickCase{"NotInteractableCatchesTheTap",
                              [](UiTestScene& s, Overlap& o) {
                                // Unlike an inactive button, one that is not interactable still
                                // takes the hit, so back underneath gets nothing.
                                o.front->SetInteractable(false);
                                s.Tap({150, 150});
                              },
                              0, 0},
                    ClickCase{"DecorativeTextDoesNotBlock",
                              [](UiTestScene& s, Overlap&) {
                                // The last argument decides whether the text takes the pointer.
                                // This text covers both buttons, yet the tap goes through it to
                                // front.
                                s.Text("label", {0, 0}, {540, 960}, false);
                                s.Tap({150, 150});
                              },
                              0, 1},
                    ClickCase{"TextThatTakesThePointerBlocks",
                              [](UiTestScene& s, Overlap&) {
                                s.Text("cover", {0, 0}, {540, 960}, true);
                                s.Tap({150, 150});
                              },
                              0, 0},
                    ClickCase{"ChildOfAButtonClicksIt",
                              [](UiTestScene& s, Overlap& o) {
                                // The icon has no click handling of its own, so a tap on it counts
                                // for the button above it in the hierarchy.
                                s.Image("icon", {10, 10}, {50, 50}, &o.front->gameObject());
                                s.Tap({120, 120});
                              },
                              0, 1},
                    ClickCase{"GroupThatLetsThePointerThrough",
                              [](UiTestScene& s, Overlap& o) {
                                // With blocking off, the group takes front out of the hit test and
                                // the tap falls through to back.
                                o.front->gameObject().AddComponent<engine::UIGroup>()->SetBlocksRaycasts(
                                    false);
                                s.Tap({150, 150});
                              },
                              1, 0},
                    ClickCase{"GroupNotInteractable",
                              [](UiTestScene& s, Overlap& o) {
                                // This group only stops front from reacting; front still blocks,
                                // so back gets no click either.
                                o.front->gameObject().AddComponent<engine::UIGroup>()->SetInteractable(false);
                                s.Tap({150, 150});
                              },
                              0, 0},
                    ClickCase{"DisabledBetweenPressAndRelease",
                              [](UiTestScene& s, Overlap& o) {
                                s.ui.PointerDown(1, 150, 150);
                                // When the pointer is released, back is the topmost button at this
                                // point, but the press did not begin there, so it must not click.
                                o.front->gameObject().SetActive(false);
                                s.ui.PointerUp(1, 150, 150);
                              },
                              0, 0},
                    ClickCase{"TwoFingersTwoButtons",
                              [](UiTestScene& s, Overlap&) {
                                s.ui.PointerDown(1, 50, 50);
                                s.ui.PointerDown(2, 250, 250);
                                s.scene.Frame(1.0f / 60);
                                // Each pointer id keeps its own press. Releasing in the opposite
                                // order shows that the second press did not replace the first.
                                s.ui.PointerUp(2, 250, 250);
                                s.ui.PointerUp(1, 50, 50);
                              },
                              1, 1},
                    ClickCase{"CancelledPressDoesNotClick",
                              [](UiTestScene& s, Overlap&) {
                                s.ui.PointerDown(1, 250, 250);
                                s.ui.CancelPointers();
                                // The cancel has already dropped the press, so this release has
                                // nothing to complete although it lands on the same button.
                                s.ui.PointerUp(1, 250, 250);
                              },
                              0, 0}),
    [](const testing::TestParamInfo<ClickCase>& test) { return test.param.name; });

TEST(ButtonTest, PressedTintWhileHeld) {
  UiTestScene s("ui-tint");
  int clicks = 0;
  UIButton* button = s.Button("b", {0, 0}, {100, 100}, clicks);
  button->SetPressedTint({0.5f, 0.5f, 0.5f, 1});
  s.ui.PointerDown(1, 50, 50);
  EXPECT_TRUE(button->Pressed());
  // No frame runs between the event and this read, so the tint must be in the draw list as soon as
  // PointerDown returns. The button is the only element, hence entry 0.
  EXPECT_FLOAT_EQ(s.ui.DrawList()[0].color.r, 0.5f);
  s.ui.PointerUp(1, 50, 50);
  EXPECT_FALSE(button->Pressed());
  EXPECT_FLOAT_EQ(s.ui.DrawList()[0].color.r, 1.0f);
  EXPECT_EQ(clicks, 1);
}

TEST(ButtonTest, HandlerThatDestroysTheButtonEndsSafely) {
  UiTestScene s("ui-destroy");
  int clicks = 0;
  UIButton* button = s.Button("b", {0, 0}, {100, 100}, clicks);
  GameObject* object = &button->gameObject();
  // This handler is added to the one that counts, so the first tap both counts and destroys. The
  // captured pointer is stale after that, which is why the second tap must not reach the handler
  // again.
  button->OnClick() += engine::Action::Lambda([object] { engine::Destroy(object); });
  s.Tap({50, 50});
  s.Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(s.ui.DrawList().empty());
}

}  // namespace
