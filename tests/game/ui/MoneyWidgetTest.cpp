/*
 * Checks how a money counter moves from an old amount to a new one. MoneyScene stores the starting
 * amount before it creates the widget, then steps frames and notes each new text in seen, so a
 * test can compare the whole sequence and not just the last value. The tests change the money
 * through MoneyManager, whose event reaches the widget; a second later a visible counter stands on
 * its target.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "game/core/MoneyManager.h"
#include "game/ui/MoneyWidget.h"

namespace {

using Crestmoor::Source::MoneyWidget;
using Texts = std::vector<std::string>;

// A money counter on a shown screen; frames of one physics step (0.02 s) so that every count step is a frame.
struct MoneyScene : ui_fixture::UiScene {
  explicit MoneyScene(const std::string& name, int money) : UiScene(name) {
    app.app.GetStore().Set("CurrentMoney", money);
    screen = scene.CreateObject("screen", &canvas->transform());
    text = AddText("money", screen);
    widget = text->gameObject().AddComponent<MoneyWidget>();
    Frame();
  }
  static constexpr float kStep = 0.02f;
  void Frame() {
    scene.Frame(kStep);
    Look();
  }
  // Notes what the counter shows now, if it changed.
  void Look() {
    // The Ref turns empty when the text is destroyed, so frames can still run after that.
    if (text && (seen.empty() || seen.back() != text->Text())) seen.push_back(text->Text());
  }
  // Runs frames until `seconds` have passed.
  void Run(float seconds) {
    // Adding a half rounds to the nearest count; without it a quotient just below 49 would lose a
    // frame.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) Frame();
  }

  engine::GameObject* screen;
  engine::Ref<engine::UIText> text;
  MoneyWidget* widget;
  Texts seen;
};

// Both ends are included, but the upper one appears only if a step lands on it.
Texts Range(int from, int to, int step) {
  Texts texts;
  for (int v = from; v <= to; v += step) texts.push_back(std::to_string(v));
  return texts;
}

// 37 x 0.06 = 2.22 makes a whole step of 2. Eighteen steps reach 136, where another would
// overshoot, so the text waits there until the clamp writes 137 after one second.
TEST(MoneyWidgetTest, CountsFrom100To137InStepsOfTwoAndSettlesAfterOneSecond) {
  MoneyScene s("money-count", 100);
  MoneyManager::EarnMoney(37);
  EXPECT_EQ(s.text->Text(), "100");
  s.Run(0.98f);
  EXPECT_EQ(s.text->Text(), "136");
  s.Run(0.02f);
  EXPECT_EQ(s.text->Text(), "137");
  Texts expected = Range(100, 136, 2);
  expected.push_back("137");
  EXPECT_EQ(s.seen, expected);
}

TEST(MoneyWidgetTest, ACountDownStepsTheOtherWay) {
  MoneyScene s("money-down", 137);
  ASSERT_TRUE(MoneyManager::SpendMoney(37));
  s.Run(1);
  Texts expected;
  for (int v = 137; v > 100; v -= 2) expected.push_back(std::to_string(v));
  expected.push_back("100");
  EXPECT_EQ(s.seen, expected);
}

// A difference of 1 gives 0.06, a whole step of 0, so the text can't move before the clamp.
TEST(MoneyWidgetTest, AChangeOfOneShowsOnlyWhenTheClampFires) {
  MoneyScene s("money-one", 5);
  MoneyManager::EarnMoney(1);
  s.Run(0.98f);
  EXPECT_EQ(s.seen, (Texts{"5"}));
  s.Run(0.02f);
  EXPECT_EQ(s.seen, (Texts{"5", "6"}));
}

TEST(MoneyWidgetTest, AChangeMidCountJumpsToTheFirstTargetAndRestartsTheClamp) {
  MoneyScene s("money-twice", 100);
  MoneyManager::EarnMoney(37);
  s.Run(0.2f);
  EXPECT_EQ(s.text->Text(), "120");
  MoneyManager::EarnMoney(100);
  // The jump to 137 happens between two frames; without this look the next frame could already
  // have counted on, and 137 would be missing from seen.
  s.Look();
  // 137 to 237: 100 x 0.06 = 6 a step.
  s.Run(0.98f);
  EXPECT_EQ(s.text->Text(), "233");
  s.Run(0.02f);
  EXPECT_EQ(s.text->Text(), "237");
  Texts expected = Range(100, 120, 2);
  Texts second = Range(137, 233, 6);
  expected.insert(expected.end(), second.begin(), second.end());
  expected.push_back("237");
  EXPECT_EQ(s.seen, expected);
}

TEST(MoneyWidgetTest, ChangeWhileHiddenIsWrittenAtOnce) {
  MoneyScene s("money-hidden", 10);
  s.screen->SetActive(false);
  MoneyManager::EarnMoney(90);
  EXPECT_EQ(s.text->Text(), "100");
  s.screen->SetActive(true);
  s.Run(1.5f);
  EXPECT_EQ(s.seen, (Texts{"10", "100"}));
}

TEST(MoneyWidgetTest, HiddenMidCountKeepsTheTargetForTheNextCount) {
  MoneyScene s("money-paused", 100);
  MoneyManager::EarnMoney(37);
  s.Run(0.1f);
  s.screen->SetActive(false);
  s.Run(2);
  EXPECT_EQ(s.text->Text(), "110");
  // Earning nothing still notifies the widget, which is hidden and so writes its target 137 at
  // once.
  MoneyManager::EarnMoney(0);
  EXPECT_EQ(s.text->Text(), "137");
  s.screen->SetActive(true);
  EXPECT_EQ(s.text->Text(), "137");
  s.text->SetText("120");
  MoneyManager::EarnMoney(63);
  // The count starts from the old target, 137, not from what the text showed.
  EXPECT_EQ(s.text->Text(), "137");
  s.Run(1);
  EXPECT_EQ(s.text->Text(), "200");
}

TEST(MoneyWidgetTest, CountsInRealTimeWhileTheGameIsPaused) {
  MoneyScene s("money-paused-game", 100);
  engine::Time::SetTimeScale(0);
  MoneyManager::EarnMoney(37);
  s.Run(1);
  engine::Time::SetTimeScale(1);
  Texts expected = Range(100, 136, 2);
  expected.push_back("137");
  EXPECT_EQ(s.seen, expected);
}

TEST(MoneyWidgetTest, DestroyedWidgetIsNotCalledAgain) {
  MoneyScene s("money-destroyed", 1);
  // Compared as a difference, because other listeners may be registered too.
  const int handlers = MoneyManager::OnMoneyChanged().Count();
  engine::Destroy(&s.text->gameObject());
  EXPECT_EQ(MoneyManager::OnMoneyChanged().Count(), handlers - 1);
  MoneyManager::EarnMoney(5);
  // Longer than a full count, so a step still pending for the destroyed widget would have run by
  // now.
  s.Run(1.2f);
  EXPECT_EQ(MoneyManager::GetMoney(), 6);
}

}  // namespace
