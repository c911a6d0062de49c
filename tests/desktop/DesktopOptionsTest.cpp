/*
 * Checks how command line arguments become DesktopOptions. Parse supplies the program name and
 * hands the list over as main would get it. Accepted input leaves the error empty and fills the
 * fields, while refused input is judged by its exact error text alone.
 */
#include "app/desktop/DesktopOptions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace {

DesktopOptions Parse(std::vector<const char*> args) {
  // The first entry of argv is the program's name, so without it the first real argument would
  // stand in its place.
  args.insert(args.begin(), "headstart_desktop");
  return ParseDesktopOptions(static_cast<int>(args.size()), args.data());
}

TEST(DesktopOptions, WithoutArgumentsPlaysThePlayersOwnGame) {
  const DesktopOptions options = Parse({});
  EXPECT_EQ(options.error, "");
  EXPECT_EQ(options.save, "");
  // Level 0 means none was asked for. It cannot be typed, since --level 0 is refused below.
  EXPECT_EQ(options.level, 0);
  EXPECT_FALSE(options.autoplay);
  EXPECT_EQ(options.screenshot, "");
  EXPECT_EQ(options.width, 540);
  EXPECT_EQ(options.height, 960);
}

TEST(DesktopOptions, ReadsEveryOption) {
  const DesktopOptions options =
      Parse({"--save", "/tmp/s", "--level", "3", "--autoplay", "--screenshot", "a.png", "--frames", "90",
             "--when", "win", "--width", "300", "--height", "600"});
  EXPECT_EQ(options.error, "");
  EXPECT_EQ(options.save, "/tmp/s");
  EXPECT_EQ(options.level, 3);
  EXPECT_TRUE(options.autoplay);
  EXPECT_EQ(options.screenshot, "a.png");
  EXPECT_EQ(options.frames, 90);
  EXPECT_EQ(options.when, "win");
  EXPECT_EQ(options.width, 300);
  EXPECT_EQ(options.height, 600);
}

struct Refused {
  std::vector<const char*> args;
  std::string error;
};

class DesktopOptionsRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(DesktopOptionsRefused, SaysWhy) {
  EXPECT_EQ(Parse(GetParam().args).error, GetParam().error);
}

// A number must be the whole value, so 12x is refused despite its leading digits, and 10 is a
// number but not an accepted width. An option at the end of the list lacks its value, and an
// unknown option is reported by name, before its 1 matters.
INSTANTIATE_TEST_SUITE_P(Arguments, DesktopOptionsRefused,
                         ::testing::Values(Refused{{"--level", "0"}, "bad value for --level: 0"},
                                           Refused{{"--level", "two"}, "bad value for --level: two"},
                                           Refused{{"--frames", "12x"}, "bad value for --frames: 12x"},
                                           Refused{{"--width", "10"}, "bad value for --width: 10"},
                                           Refused{{"--when", "later"}, "bad value for --when: later"},
                                           Refused{{"--screenshot"}, "--screenshot needs a value"},
                                           Refused{{"--fullscreen", "1"}, "unknown option --fullscreen"}),
                         [](const auto& c) {
                           // All arguments go into the name because GoogleTest needs names unique
                           // within the suite, and two cases share --level.
                           std::string args;
                           for (const char* arg : c.param.args) args += std::string(arg) + " ";
                           return testing_support::Identifier(args);
                         });

}  // namespace
