/*
 * Checks the play screen's progress bar and drag hint by running the game in a session and reading
 * the widgets back by their path in the scene. Each test hands its session a save folder of its
 * own name. A widget is read, the session is run on for a while or given a touch, and the widget
 * is read again.
 */
#include <gtest/gtest.h>

#include "assets/FirstMinute.h"
#include "engine/services/Store.h"
#include "engine/ui/UIText.h"
#include "game/core/LevelManager.h"
#include "game/ui/DragHint.h"
#include "game/ui/RunProgress.h"

namespace {

using first_minute::Folder;
using first_minute::Session;

constexpr const char* kRun = "Screens/ScreenPlay/Content/RunProgress/";
constexpr const char* kHint = "Screens/ScreenPlay/Content/DragHint";

// How far the bar's fill reaches, as a share of the bar.
float Filled(Session& s) {
  return s.Get<engine::UIRect>(std::string(kRun) + "Bar/Fill")->AnchorMax().x;
}

TEST(RunHud, ShowsTheLevelAndABarThatFillsAsThePlayerRunsToTheFinish) {
  const Folder folder("run-progress");
  Session s(folder.path);
  EXPECT_FLOAT_EQ(RunProgress::Along(), 0);
  s.TapStart();
  EXPECT_EQ(s.Get<engine::UIText>(std::string(kRun) + "LevelPill/LevelText")->Text(), "LEVEL 1");
  EXPECT_LT(Filled(s), 0.02f);
  s.Seconds(2);
  const float early = Filled(s);
  EXPECT_GT(early, 0.02f);
  s.Seconds(2);
  EXPECT_GT(Filled(s), early + 0.02f);
  // Both values are read with no frame in between, so the bar has to show the very share the game
  // reports, without lagging behind it.
  EXPECT_FLOAT_EQ(Filled(s), RunProgress::Along());
  EXPECT_LT(Filled(s), 1);
}

TEST(RunHud, TheHandShowsTheDragOnTheFirstLevelsUntilTheFirstDrag) {
  const Folder folder("drag-hint");
  Session s(folder.path);
  s.TapStart();
  const DragHint* hint = s.Get<DragHint>(kHint);
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->Showing());
  // The hand's place is compared across 0.3 seconds, so a hint that is shown but stands still
  // fails.
  const engine::Vec2 before = s.Get<engine::UIRect>(std::string(kHint) + "/Visual/Hand")->AnchoredPosition();
  s.Seconds(0.3f);
  EXPECT_NE(s.Get<engine::UIRect>(std::string(kHint) + "/Visual/Hand")->AnchoredPosition().x, before.x);
  s.ui().Tap(270, 600);  // a tap steers nothing
  s.Seconds(0.1f);
  EXPECT_TRUE(hint->Showing());
  s.Drag(0.1f);
  EXPECT_FALSE(hint->Showing());
  s.Seconds(1);
  EXPECT_FALSE(hint->Showing());
}

class HintByLevel : public testing::TestWithParam<int> {};

TEST_P(HintByLevel, ShowsOnlyOnTheFirstTwoLevels) {
  const Folder folder("hint-level-" + std::to_string(GetParam()));
  {
    // The save is written before the game opens it: the store goes out of scope with this block,
    // and the session then starts from the same folder. The saved id counts from zero, so case 3
    // saves 2 and expects no hint.
    engine::Store store(folder.path);
    store.Set(LevelManager::PREFS_KEY_LEVEL_ID, GetParam() - 1);
    store.Save();
  }
  Session s(folder.path);
  s.TapStart();
  EXPECT_EQ(s.Get<DragHint>(kHint)->Showing(), GetParam() <= 2);
}

INSTANTIATE_TEST_SUITE_P(RunHud, HintByLevel, testing::Values(1, 2, 3, 8));

}  // namespace
