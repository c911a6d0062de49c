// The shipped game as a whole: its assets pass the check, the autopilot wins every level through the real UI,
// a run is the same run again with the same seed, and progress and money outlive the runner.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/common/AssetCheck.h"
#include "engine/services/Store.h"
#include "game/core/MoneyManager.h"

namespace {

using play_fixture::PlayGame;
using testing_support::FreshFolder;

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

TEST(ShippedGame, AutoplayWinsEveryLevelWithinAFewAttempts) {
  const auto result = PlayGame(FreshFolder("every-level"), Autoplay(0));
  ASSERT_GE(result.levelCount, 8);
  EXPECT_TRUE(result.complete) << result.text;
  int next = 1;
  for (const AttemptRecord& attempt : result.attempts) {
    if (!attempt.won) continue;
    EXPECT_EQ(attempt.level, next++) << result.text;
  }
  EXPECT_EQ(next, result.levelCount + 1) << result.text;
}

TEST(ShippedGame, TheSameSeedPlaysTheSameRunByteForByte) {
  const auto first = PlayGame(FreshFolder("same-seed-a"), Autoplay(2), 7);
  const auto second = PlayGame(FreshFolder("same-seed-b"), Autoplay(2), 7);
  EXPECT_TRUE(first.complete) << first.text;
  EXPECT_EQ(first.text, second.text);
  EXPECT_EQ(first.json, second.json);
}

TEST(ShippedGame, ProgressAndMoneySurviveARestartOfTheRunner) {
  const std::filesystem::path save = FreshFolder("restart");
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

}  // namespace
