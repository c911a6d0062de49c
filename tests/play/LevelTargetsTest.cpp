// Every shipped level played by each simulated player a few seeded attempts through the real UI, and held
// to the targets written down with the levels' designs (tools/content/targets.json). Under the sanitizers
// each profile plays half the attempts, at least two, so that the suite stays quick there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "GameRun.h"
#include "app/common/DifficultyReport.h"
#include "app/common/LevelTargets.h"
#include "autoplay/PlayerProfile.h"

namespace {

using play_fixture::PlayGame;
using play_fixture::SaveFolder;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kAttemptShare = 2;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kAttemptShare = 2;
#else
constexpr int kAttemptShare = 1;
#endif
#else
constexpr int kAttemptShare = 1;
#endif

std::filesystem::path TargetsFile() {
  const char* source = std::getenv("HEADSTART_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "tools" / "content" / "targets.json";
}

// As many as the game may ever list: numbers past the end of the level list are skipped.
constexpr int kMostLevels = 30;

class ShippedLevelTargets : public testing::TestWithParam<int> {};

TEST_P(ShippedLevelTargets, EveryPlayerMeetsTheLevelsTargets) {
  const int level = GetParam();
  if (level > play_fixture::ListedLevels())
    GTEST_SKIP() << "the game has " << play_fixture::ListedLevels() << " levels";
  const TargetFile targets = ReadTargets(TargetsFile());
  ASSERT_EQ(targets.error, "");
  const LevelTargets* wanted = targets.Find(level);
  ASSERT_TRUE(wanted) << "level " << level << " has no targets in " << TargetsFile();
  PlayOptions options;
  options.autoplay = true;
  options.startLevel = level;
  options.repeat = std::max(2, targets.checkAttempts / kAttemptShare);
  RunSettings settings;
  settings.repeat = options.repeat;
  DifficultyReport report(settings);
  for (const PlayerProfile& profile : PlayerProfiles()) {
    if (!wanted->profiles.contains(profile.name)) continue;
    const SaveFolder folder("targets-" + std::to_string(level) + "-" + profile.name);
    options.profile = &profile;
    options.playerSeed = static_cast<uint64_t>(level);
    const auto result = PlayGame(folder.path, options, static_cast<uint64_t>(level));
    ASSERT_TRUE(result.complete) << profile.name << "\n" << result.text;
    report.Add(profile.name, result.attempts);
  }
  for (const std::string& miss : CheckTargets(targets, report)) ADD_FAILURE() << miss;
}

INSTANTIATE_TEST_SUITE_P(ShippedGame, ShippedLevelTargets, testing::Range(1, kMostLevels + 1));

}  // namespace
