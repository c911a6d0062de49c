/*
 * Sends progression events through the default analytics service and reads them back from memory
 * and from a file that holds one JSON object per line. The service belongs to the current scene,
 * so each test builds its app before asking for it. The tests cover the normal path, events sent
 * before initialising, a file that cannot be written, and the limits on what file and memory keep.
 */
#include "engine/services/AnalyticsService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty list, while a line that is not whole JSON makes the
// parser throw and fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(AnalyticsService, ProgressionEventsBecomeJsonLinesInTheSaveFolder) {
  testing_support::TestApp app("analytics");
  AnalyticsService& analytics = AnalyticsService::Default();
  analytics.Initialise();
  analytics.ProgressionEvent(ProgressionStatus::Start, "1");
  // Moves the scene's clock, from which the second event takes its time.
  app.scene().Advance(0.5f);
  analytics.ProgressionEvent(ProgressionStatus::Fail, "1");
  // The quotes must be escaped in the file and come back unchanged when it is parsed.
  analytics.ProgressionEvent(ProgressionStatus::Complete, "level \"2\"");

  EXPECT_EQ(analytics.File(), app.folder / "analytics.jsonl");
  std::vector<nlohmann::json> lines = ReadLines(analytics.File());
  ASSERT_EQ(lines.size(), 3u);
  // Compares the whole object, so an added or missing field fails too.
  EXPECT_EQ(lines[0],
            nlohmann::json::parse(R"({"event":"progression","status":"Start","name":"1","time":0.0})"));
  EXPECT_EQ(lines[1]["status"], "Fail");
  EXPECT_NEAR(lines[1]["time"].get<double>(), 0.5, 1e-4);
  EXPECT_EQ(lines[2]["status"], "Complete");
  EXPECT_EQ(lines[2]["name"], "level \"2\"");

  ASSERT_EQ(analytics.Events().size(), 3u);
  EXPECT_EQ(analytics.Events()[2].status, ProgressionStatus::Complete);
  EXPECT_EQ(analytics.Events()[2].name, "level \"2\"");
}

TEST(AnalyticsService, EventsBeforeInitialiseAreDroppedWithAWarning) {
  testing_support::TestApp app("analytics");
  LogCapture log;
  AnalyticsService& analytics = AnalyticsService::Default();
  analytics.ProgressionEvent(ProgressionStatus::Start, "1");
  EXPECT_TRUE(analytics.Events().empty());
  EXPECT_TRUE(log.Contains("analytics: progression event before Initialise, dropped"));

  analytics.Initialise();
  // Initialising again must change nothing: the one event below still gives one line, and the
  // event dropped above does not turn up late.
  analytics.Initialise();
  analytics.ProgressionEvent(ProgressionStatus::Start, "1");
  EXPECT_EQ(ReadLines(analytics.File()).size(), 1u);
}

TEST(AnalyticsService, AnUnwritableFolderKeepsEventsInMemoryWithOneWarning) {
  testing_support::TestApp app("analytics");
  std::filesystem::create_directories(app.folder / "analytics.jsonl");  // a folder where the file should be
  LogCapture log;
  AnalyticsService& analytics = AnalyticsService::Default();
  analytics.Initialise();
  analytics.ProgressionEvent(ProgressionStatus::Start, "1");
  analytics.ProgressionEvent(ProgressionStatus::Fail, "1");
  EXPECT_EQ(analytics.Events().size(), 2u);
  // One warning for the whole run, not one for each event that could not be written.
  EXPECT_EQ(log.Lines().size(), 1u);
}

// Many levels' events, after a file an earlier run left at ten times the limit: the file and the memory keep
// only the newest events, every line whole, the last one the last sent.
TEST(AnalyticsService, FileAndMemoryKeepTheNewestEvents) {
  testing_support::TestApp app("analytics");
  const std::filesystem::path file = app.folder / "analytics.jsonl";
  {
    // The stream closes at the end of this block, so the old file is complete before the service
    // first looks at it.
    std::ofstream old(file);
    // The name is no number, so an old line that survived would fail the name check below.
    const std::string line = R"({"event":"progression","status":"Start","name":"old","time":0.0})";
    while (static_cast<std::uintmax_t>(old.tellp()) < 10 * AnalyticsService::kFileLimit) old << line << '\n';
  }
  AnalyticsService& analytics = AnalyticsService::Default();
  analytics.Initialise();
  constexpr int kEvents = 3000;
  std::uintmax_t largest = 0;
  for (int i = 1; i <= kEvents; ++i) {
    analytics.ProgressionEvent(ProgressionStatus::Start, std::to_string(i));
    app.scene().Frame(1.0f / 60);
    // Measured after each event, so the file may not outgrow its limit for a while and be cut back
    // later.
    largest = std::max(largest, std::filesystem::file_size(file));
  }
  EXPECT_LE(largest, AnalyticsService::kFileLimit);
  std::vector<nlohmann::json> lines = ReadLines(file);  // throws on a broken line
  // Keeps the test from passing on a file that was cut down to almost nothing.
  ASSERT_GT(lines.size(), 100u);
  // Counts back from the newest event: with 500 lines, the first must be 3000 - 499 = 2501 and the
  // last 3000.
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i]["name"], std::to_string(kEvents - static_cast<int>(lines.size() - 1 - i))) << i;

  // Memory may run to twice the kept number before it is cut, but never falls below that number
  // once enough events were sent.
  EXPECT_LE(analytics.Events().size(), 2 * AnalyticsService::kKeptEvents);
  ASSERT_GE(analytics.Events().size(), AnalyticsService::kKeptEvents);
  EXPECT_EQ(analytics.Events().back().name, std::to_string(kEvents));
  // With 1000 events held, the oldest must be 3001 - 1000 = 2001, so none is missing in between.
  EXPECT_EQ(analytics.Events().front().name,
            std::to_string(kEvents + 1 - static_cast<int>(analytics.Events().size())));
}

TEST(AnalyticsService, EachSceneHasItsOwn) {
  {
    // This app is gone at the end of the block, so the next one starts with a new scene.
    testing_support::TestApp app("analytics");
    AnalyticsService::Default().Initialise();
    AnalyticsService::Default().ProgressionEvent(ProgressionStatus::Start, "1");
  }
  testing_support::TestApp app("analytics");
  EXPECT_FALSE(AnalyticsService::Default().Initialised());
  EXPECT_TRUE(AnalyticsService::Default().Events().empty());
}

}  // namespace
}  // namespace engine
