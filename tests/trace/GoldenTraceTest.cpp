// A few shipped levels played whole by the autoplay driver must give, frame for frame, the traces in
// tests/trace/golden. A change meant to alter the game rewrites them with scripts/trace, and the diff shows
// which levels and from which frame on.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "trace/LevelTrace.h"
#include "trace/Rewrite.h"
#include "trace/TraceFile.h"

namespace {

namespace fs = std::filesystem;

fs::path GoldenFile(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "level%02d.trace", level);
  return fs::path(HEADSTART_TRACE_DIR) / name;
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
  char name[16];
  std::snprintf(name, sizeof name, "Level%02d", info.param);
  return name;
}

class GoldenTrace : public ::testing::TestWithParam<int> {};

TEST_P(GoldenTrace, PlaysFrameForFrameAsRecorded) {
  const int level = GetParam();
  const trace::LevelTrace now = trace::RecordLevel(level, HEADSTART_ASSETS_DIR);
  ASSERT_FALSE(now.frames.empty()) << now.report;
  const fs::path file = GoldenFile(level);
  if (trace::Rewriting()) {
    std::ofstream(file, std::ios::binary) << trace::FormatTrace(now);
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << "no golden trace " << file << ": scripts/trace writes it";
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const std::optional<trace::LevelTrace> golden = trace::ParseTrace(text.str(), level, &error);
  ASSERT_TRUE(golden) << file << ": " << error;
  EXPECT_EQ(trace::FirstDifference(*golden, now), "")
      << "If the change is meant to alter the game, scripts/trace rewrites " << file;
}

// The first level, a middle one and the largest.
INSTANTIATE_TEST_SUITE_P(Shipped, GoldenTrace, ::testing::Values(1, 4, 8), LevelName);

}  // namespace
