// The shipped game as a whole: its assets pass the check, the autopilot wins every level through the real UI,
// a run is the same run again with the same seed, and progress and money outlive the runner.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/common/AssetCheck.h"
#include "autoplay/PlayerProfile.h"
#include "engine/services/Store.h"
#include "engine/ui/UIText.h"
#include "game/core/MoneyManager.h"
#include "game/ui/Panel.h"
#include "game/ui/UIManager.h"
#include "support/CaseNames.h"

namespace {

using play_fixture::PlayGame;
using play_fixture::SaveFolder;

PlayOptions Autoplay(int levels, int maxAttempts = 3) {
  PlayOptions options;
  options.levels = levels;
  options.autoplay = true;
  options.maxAttempts = maxAttempts;
  return options;
}

TEST(ShippedGame, EveryAssetAndLevelPassesTheCheck) {
  for (const std::string& problem : CheckGameAssets(play_fixture::ShippedAssets())) ADD_FAILURE() << problem;
}

// One test per level of the main scene's list, so that the levels are played side by side: each starts from
// a save that has won the levels before it.
class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, AutoplayWinsItWithinAFewAttempts) {
  const int level = GetParam();
  const SaveFolder folder("level-" + std::to_string(level));
  const std::filesystem::path& save = folder.path;
  engine::Store progress(save);
  progress.Set(LevelManager::PREFS_KEY_LEVEL_ID, level - 1);
  ASSERT_TRUE(progress.Save());
  const auto result = PlayGame(save, Autoplay(1));
  ASSERT_GE(result.levelCount, 20);
  EXPECT_TRUE(result.complete) << result.text;
  ASSERT_FALSE(result.attempts.empty());
  EXPECT_TRUE(result.attempts.back().won) << result.text;
  for (const AttemptRecord& attempt : result.attempts) EXPECT_EQ(attempt.level, level) << result.text;
}

INSTANTIATE_TEST_SUITE_P(ShippedGame, EveryLevel, ::testing::Range(1, play_fixture::ListedLevels() + 1),
                         [](const auto& c) { return testing_support::Name("Level", c.param); });

TEST(ShippedGame, TheSameSeedPlaysTheSameRunByteForByte) {
  const SaveFolder a("same-seed-a"), b("same-seed-b");
  const auto first = PlayGame(a.path, Autoplay(2), 7);
  const auto second = PlayGame(b.path, Autoplay(2), 7);
  EXPECT_TRUE(first.complete) << first.text;
  EXPECT_EQ(first.text, second.text);
  EXPECT_EQ(first.json, second.json);
}

// Repeats play each level that many times from the start level on, won or lost, whoever steers.
TEST(ShippedGame, RepeatsEachLevelFromTheStartLevelWonOrLost) {
  for (const PlayerProfile* profile :
       {static_cast<const PlayerProfile*>(nullptr), FindPlayerProfile("casual")}) {
    const SaveFolder folder("repeat");
    PlayOptions options = Autoplay(2);
    options.repeat = 3;
    options.startLevel = 3;
    options.profile = profile;
    const auto result = PlayGame(folder.path, options);
    EXPECT_TRUE(result.complete) << result.text;
    ASSERT_EQ(result.attempts.size(), 6u) << result.text;
    for (size_t i = 0; i < result.attempts.size(); ++i)
      EXPECT_EQ(result.attempts[i].level, i < 3 ? 3 : 4) << result.text;
  }
}

TEST(ShippedGame, ProgressAndMoneySurviveARestartOfTheRunner) {
  const SaveFolder folder("restart");
  const std::filesystem::path& save = folder.path;
  const auto first = PlayGame(save, Autoplay(1));
  ASSERT_TRUE(first.complete) << first.text;
  const int money = first.attempts.back().money;
  const engine::Store stored(save);
  EXPECT_EQ(stored.Get(LevelManager::PREFS_KEY_LEVEL_ID), 1);
  EXPECT_EQ(stored.Get("CurrentMoney"), money);

  const auto second = PlayGame(save, Autoplay(1));
  ASSERT_TRUE(second.complete) << second.text;
  EXPECT_EQ(second.attempts.front().level, 2) << second.text;
  EXPECT_GT(second.attempts.back().money, money) << second.text;
  EXPECT_EQ(engine::Store(save).Get(LevelManager::PREFS_KEY_LEVEL_ID), 2);
}

TEST(ShippedGame, AWinIsOnDiskWhenTheRunnerIsKilledRightAfterNext) {
  const SaveFolder folder("killed");
  const auto run = PlayGame(folder.path, Autoplay(1), 1, false);
  ASSERT_TRUE(run.complete) << run.text;
  const engine::Store stored(folder.path);
  EXPECT_EQ(stored.Get(LevelManager::PREFS_KEY_LEVEL_ID), 1);
  EXPECT_EQ(stored.Get("CurrentMoney"), run.attempts.back().money);
}

// What the win screen's reward text says now.
std::string ShownReward() {
  std::vector<engine::UIText*> texts;
  UIManager::Default()->PanelWin->gameObject().GetComponentsInChildren(texts);
  for (const engine::UIText* text : texts)
    if (text->Text().rfind("YOU REWARD", 0) == 0) return text->Text();
  return "";
}

// Won whole, a shipped level's column ends in its top board with the last bricks: the win screen shows that
// board's reward from its first frame, and the money store gets exactly that.
TEST(ShippedGame, TheWinScreenShowsTheCreditedRewardFromItsFirstFrame) {
  const SaveFolder folder("win-screen");
  engine::LogCapture quiet;
  engine::Application app({folder.path, 1});
  app.GetScene().System<engine::UISystem>().SetScreenSize(540, 960);
  GameLoader loader(app, play_fixture::ShippedAssets());
  ASSERT_TRUE(loader.LoadMainScene().Ok());
  const PlayOptions options = Autoplay(1);
  RunReport report({1, options.levels, options.autoplay, options.frameTime, options.maxAttempts});
  PlaySession session(app, options);
  std::string firstShown;
  int moneyAtWin = 0;
  session.AfterFrame([&] {
    if (!firstShown.empty() || UIManager::Default()->CurState() != UIManager::State::Win) return;
    firstShown = ShownReward();
    moneyAtWin = MoneyManager::GetMoney();
  });
  session.Run(report);
  ASSERT_TRUE(report.Complete()) << report.Text();
  const int credited = MoneyManager::GetMoney() - moneyAtWin;
  EXPECT_GT(credited, 0);
  EXPECT_EQ(firstShown, "YOU REWARD: " + std::to_string(credited));
  EXPECT_EQ(report.Attempts().back().reward, credited);
  app.Quit();
}

}  // namespace
