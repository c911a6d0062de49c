// The difficulty report made from a handful of attempts, and the check of a report against a level's
// targets as a targets file writes them down.
#include "app/common/DifficultyReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/LevelTargets.h"
#include "support/TestApp.h"

namespace {

// board is both flag and factor: 0 means the run ended without a board, 5 means x5. The seconds
// are derived from the pieces, so 4 pieces give 34.4 and 19 give 49.4, which makes the expected
// time spread easy to work out.
AttemptRecord Won(int level, int pieces, float board, int reward) {
  AttemptRecord attempt;
  attempt.level = level;
  attempt.won = true;
  attempt.pieces = pieces;
  attempt.board = board > 0;
  attempt.factor = board;
  attempt.reward = reward;
  attempt.seconds = 30.4f + static_cast<float>(pieces);
  return attempt;
}

// won and the pieces are not set here and keep the record's defaults; only the progress, the
// hazard and the hits describe the loss.
AttemptRecord Lost(int level, int progress, std::string hazard, std::vector<HitRecord> hits = {}) {
  AttemptRecord attempt;
  attempt.level = level;
  attempt.progress = progress;
  attempt.lostTo = std::move(hazard);
  attempt.hits = std::move(hits);
  return attempt;
}

RunSettings Repeats(int repeat) {
  RunSettings settings;
  settings.repeat = repeat;
  return settings;
}

// Five attempts at level 2: three wins (x5, x2, no board), a fall and a run ended by a barrier.
std::vector<AttemptRecord> LevelTwo() {
  AttemptRecord fullThenWon = Won(2, 19, 5, 95);
  fullThenWon.fullAt = 48;
  // This win also carries a hit, so the cost of hazards is gathered from won runs as well as lost
  // ones.
  AttemptRecord hitThenWon = Won(2, 12, 2, 24);
  hitThenWon.hits = {{"obstacle", 3, 20}};
  hitThenWon.fullAt = 30;
  return {fullThenWon, hitThenWon, Won(2, 4, 0, 4), Lost(2, 37, "gap"),
          Lost(2, 31, "triggered sliding", {{"obstacle", 2, 20}, {"triggered sliding", 10, 31}})};
}

// The rates are taken over all five attempts: 3 / 5 gives 0.6 won, and the single x5 board gives 1
// / 5, or 0.2.
TEST(DifficultyReportTest, CountsWinsBoardsSpreadsAndLosses) {
  DifficultyReport report(Repeats(5));
  report.Add("steady", LevelTwo());
  const LevelFigures* figures = report.Find(2, "steady");
  ASSERT_TRUE(figures);
  EXPECT_EQ(figures->attempts, 5);
  EXPECT_EQ(figures->won, 3);
  EXPECT_DOUBLE_EQ(figures->WinRate(), 0.6);
  EXPECT_DOUBLE_EQ(figures->X5Share(), 0.2);
  // The spread covers the three wins, sorted as 4, 12 and 19; the two losses do not pull the
  // minimum down.
  EXPECT_EQ(figures->pieces.min, 4);
  EXPECT_EQ(figures->pieces.median, 12);
  EXPECT_EQ(figures->pieces.max, 19);
  // The rewards sort to 4, 24 and 95. The quartiles are actual rewards, not values interpolated
  // between two of them: p25 is the first and p75 the second.
  EXPECT_EQ(figures->reward.p25, 4);
  EXPECT_EQ(figures->reward.p75, 24);
  // The times 34.4 and 49.4 appear as whole seconds.
  EXPECT_EQ(figures->seconds.min, 34);
  EXPECT_EQ(figures->seconds.max, 49);
  EXPECT_EQ(figures->fullRuns, 2);
  EXPECT_EQ(figures->fullAt.min, 30);
  EXPECT_EQ(figures->fullAt.max, 48);
  EXPECT_EQ(figures->boards, (std::map<std::string, int>{{"none", 1}, {"x2", 1}, {"x5", 1}}));
  EXPECT_EQ(figures->lostTo, (std::map<std::string, int>{{"gap", 1}, {"triggered sliding", 1}}));
  ASSERT_EQ(figures->lostAt.size(), 2u);
  // Progress is grouped in steps of five, rounded down: the fall at 37 counts at 35 and the
  // barrier at 31 counts at 30.
  EXPECT_EQ(figures->lostAt[0].progress, 35);
  EXPECT_EQ(figures->lostAt[1].progress, 30);
  EXPECT_EQ(figures->lostAt[1].hazard, "triggered sliding");
  // The two obstacle hits cost 3 pieces in a won run and 2 in a lost one, so the total is 5 and
  // the largest single cost 3.
  const LevelFigures::Cost& walls = figures->piecesLost.at("obstacle");
  EXPECT_EQ(walls.hits, 2);
  EXPECT_EQ(walls.pieces, 5);
  EXPECT_EQ(walls.largest, 3);
  EXPECT_EQ(figures->piecesLost.at("triggered sliding").largest, 10);
  ASSERT_EQ(figures->piecesLostAt.size(), 2u);  // two walls at 20%, one barrier at 31%
  EXPECT_EQ(figures->piecesLostAt[0].progress, 20);
  EXPECT_EQ(figures->piecesLostAt[0].hits, 2);
  EXPECT_EQ(figures->piecesLostAt[0].pieces, 5);
  EXPECT_EQ(figures->piecesLostAt[1].progress, 30);
  EXPECT_EQ(figures->piecesLostAt[1].hazard, "triggered sliding");
}

TEST(DifficultyReportTest, PrintsATablePerLevelAnOverviewAndJsonInItsLayout) {
  DifficultyReport report(Repeats(5));
  // The quick profile plays both levels and steady only level 2, so the overview needs a dash for
  // steady at level 1 rather than a rate of 0%.
  report.Add("quick", {Won(1, 19, 5, 95), Won(2, 19, 5, 95)});
  report.Add("steady", LevelTwo());
  EXPECT_NE(report.Table().find("level 2\n"), std::string::npos);
  // The bar was full at 30 and 48, and the median of the two is the lower one. The hits cost 5 +
  // 10 = 15 pieces over five attempts, hence 3.0 on average, with 10 as the largest.
  EXPECT_NE(report.Table().find("30/30/48  3.0 (10)      gap 1, triggered sliding 1"), std::string::npos);
  const std::string overview = report.Overview();
  EXPECT_NE(overview.find("| profile | L1 | L2 |"), std::string::npos);
  EXPECT_NE(overview.find("| steady | - | 60% |"), std::string::npos);
  EXPECT_NE(overview.find("| quick | 100% | 100% |"), std::string::npos);

  const nlohmann::json json = nlohmann::json::parse(report.Json());
  EXPECT_EQ(json["format"], 1);
  EXPECT_EQ(json["repeat"], 5);
  EXPECT_EQ(json["profiles"], nlohmann::json({"quick", "steady"}));
  ASSERT_EQ(json["levels"].size(), 2u);
  // Levels are listed in ascending order, so index 1 is level 2.
  const nlohmann::json& steady = json["levels"][1]["profiles"]["steady"];
  EXPECT_EQ(json["levels"][1]["level"], 2);
  EXPECT_EQ(steady["won"], 3);
  EXPECT_DOUBLE_EQ(steady["winRate"].get<double>(), 0.6);
  EXPECT_EQ(steady["reward"]["median"], 24);
  EXPECT_EQ(steady["boards"]["x5"], 1);
  EXPECT_EQ(steady["lostTo"]["gap"], 1);
  EXPECT_EQ(steady["lostAt"][0], nlohmann::json({{"progress", 35}, {"hazard", "gap"}, {"runs", 1}}));
  EXPECT_EQ(steady["piecesLost"]["obstacle"]["pieces"], 5);
  EXPECT_EQ(steady["piecesLostAt"][1],
            nlohmann::json({{"progress", 30}, {"hazard", "triggered sliding"}, {"hits", 1}, {"pieces", 10}}));
}

// misses is the complete expected list, so an empty one means that the check must stay silent.
struct TargetCase {
  const char* what;
  nlohmann::json steady;  // the targets of level 2's middle profile
  std::vector<std::string> misses;
};

// Level 2 of the steady player: 3 of 5 won (95%: 0.23-0.88), 1 of 5 at x5 (0.04-0.62), median reward 24.
const TargetCase kTargetCases[] = {
    {"within", {{"winRate", {0.5, 1}}, {"x5Share", {0, 0.5}}, {"medianReward", {20, 95}}}, {}},
    {"too_few_attempts_to_tell", {{"winRate", {0.85, 1}}, {"x5Share", {0.6, 1}}}, {}},
    {"win_rate_far_below",
     {{"winRate", {0.95, 1}}},
     {"level 2, steady: win rate 3 of 5 (95% 0.231-0.882) misses its target 0.95-1"}},
    {"x5_far_above",
     {{"x5Share", {0.7, 1}}},
     {"level 2, steady: x5 share 1 of 5 (95% 0.0362-0.624) misses its target 0.7-1"}},
    {"reward_outside",
     {{"medianReward", {30, 95}}},
     {"level 2, steady: median reward 24 misses its target 30-95"}},
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* out) {
  *out << c.what;
}

class TargetCheckTest : public testing::TestWithParam<TargetCase> {};

// A share misses only if its whole 95% interval lies outside the target. For 3 of 5 the interval
// ends at 0.882, so a target from 0.85 still overlaps it and passes, while one from 0.95 does not.
// The median reward is compared directly: 24 is below 30.
TEST_P(TargetCheckTest, NamesTheLevelProfileAndFigureThatMiss) {
  const std::filesystem::path folder = testing_support::FreshFolder("targets");
  // Level 1 and the casual profile have targets but no attempts in the report; the exact
  // comparison below shows that they add no misses.
  const nlohmann::json file = {
      {"attempts", 100},
      {"checkAttempts", 5},
      {"levels",
       {{{"level", 1}, {"quick", {{"winRate", {1, 1}}}}},
        {{"level", 2}, {"steady", GetParam().steady}, {"casual", {{"winRate", {1, 1}}}}}}}};
  std::ofstream(folder / "targets.json") << file.dump();
  const TargetFile targets = ReadTargets(folder / "targets.json");
  // Stops here if the file was not read, since the comparisons after it would mean nothing.
  ASSERT_EQ(targets.error, "");
  EXPECT_EQ(targets.checkAttempts, 5);
  DifficultyReport report(Repeats(5));
  report.Add("steady", LevelTwo());
  EXPECT_EQ(CheckTargets(targets, report), GetParam().misses);
  std::filesystem::remove_all(folder);
}

// The names use underscores because GoogleTest accepts only letters, digits and underscores in a
// parameter's name.
INSTANTIATE_TEST_SUITE_P(DifficultyReport, TargetCheckTest, testing::ValuesIn(kTargetCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TargetFileTest, ALevelWithoutTargetsAndABrokenFileAreSaidSo) {
  const std::filesystem::path folder = testing_support::FreshFolder("targets-broken");
  // Valid JSON, but it lists only level 1, while the report holds attempts at level 2.
  std::ofstream(folder / "other.json") << R"({"levels": [{"level": 1}]})";
  // A range needs two numbers, and this one has a single bound.
  std::ofstream(folder / "broken.json") << R"({"levels": [{"level": 1, "quick": {"winRate": [1]}}]})";
  DifficultyReport report(Repeats(5));
  report.Add("steady", LevelTwo());
  EXPECT_EQ(CheckTargets(ReadTargets(folder / "other.json"), report),
            std::vector<std::string>{"level 2 has no targets"});
  EXPECT_NE(ReadTargets(folder / "broken.json").error.find("winRate is not a range"), std::string::npos);
  // This file is never written, so reading it must return an error text rather than an empty set
  // of targets.
  EXPECT_NE(ReadTargets(folder / "missing.json").error.find("cannot be read"), std::string::npos);
  std::filesystem::remove_all(folder);
}

}  // namespace
