// The golden trace's text and the comparison that names the first frame where a run parts from it.
#include <gtest/gtest.h>

#include "trace/TraceFile.h"

namespace {

// One digest needs zeros in front, one fills all sixteen digits, and the last two are equal, as
// when nothing moves between frames.
trace::LevelTrace Sample() {
  return {.level = 3, .frames = {0x1, 0xfedcba9876543210ull, 0x2a, 0x2a}, .report = "level 3: won\n"};
}

TEST(TraceFile, ReadsBackWhatItWrote) {
  const std::string text = trace::FormatTrace(Sample());
  EXPECT_EQ(
      text,
      "# level 3: won\n0 0000000000000001\n1 fedcba9876543210\n2 000000000000002a\n3 000000000000002a\n");
  std::string error;
  const std::optional<trace::LevelTrace> read = trace::ParseTrace(text, 3, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(trace::FirstDifference(Sample(), *read), "");
}

TEST(TraceFile, RefusesALineThatIsNotTheNextFrame) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"0 0000000000000001\n2 0000000000000002\n", "line 2 is not frame 1"},
      {"0 00000000000000zz\n", "line 1 is not frame 0"},
      {"0 0000000000000001 extra\n", "line 1 is not frame 0"},
      {"level 3\n", "line 1 is not frame 0"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(trace::ParseTrace(c.text, 3, &error)) << c.text;
    // Only the start of the message is given in the cases, since the rest quotes the refused line.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST(TraceFile, NamesTheLevelAndTheFirstFrameThatDiffers) {
  struct Case {
    const char* what;
    trace::LevelTrace now;
    const char* expected;
  };
  trace::LevelTrace changed = Sample(), shorter = Sample(), longer = Sample(), reported = Sample();
  // Two frames change, but the message must name the earlier one, 2.
  changed.frames[2] = 0x2b;
  changed.frames[3] = 0x2b;
  // The three frames left are all equal to the golden ones, so only the count differs.
  shorter.frames.pop_back();
  longer.frames.push_back(0x2a);
  // The frames stay as they were, so the comparison gets as far as the reports.
  reported.report = "level 3: lost at 50%\n";
  const Case cases[] = {
      {"a changed frame", changed, "level 3 first differs at frame 2 of 4"},
      {"a shorter run", shorter,
       "level 3 matches for 3 frames, but now runs 3 frames where the golden trace has 4"},
      {"a longer run", longer, "level 3 matches for 4 frames, but now runs 5 frames"},
      {"another report", reported, "level 3 has every frame alike but another report"},
  };
  // The expected texts are searched for within the message, which may go on with digests or whole
  // reports.
  for (const Case& c : cases)
    EXPECT_NE(trace::FirstDifference(Sample(), c.now).find(c.expected), std::string::npos)
        << c.what << ": " << trace::FirstDifference(Sample(), c.now);
}

}  // namespace
