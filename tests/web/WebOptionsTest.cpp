#include "app/web/WebOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The page's arguments, what they start: the level of the developer's mode (0: the player's own game), or
// no game at all for a level number that is not one (its level stays 0, never a wrapped number).
struct OptionsCase {
  const char* name;
  std::vector<const char*> arguments;
  int level;
  bool refused;
};

void PrintTo(const OptionsCase& c, std::ostream* out) {
  *out << c.name;
}

class WebOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(WebOptionsTest, ParsesTheLevelWithRangeChecks) {
  const OptionsCase& c = GetParam();
  std::vector<const char*> argv{"headstart"};
  argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
  const WebOptions options = ParseWebOptions(static_cast<int>(argv.size()), argv.data());
  EXPECT_EQ(!options.error.empty(), c.refused) << options.error;
  EXPECT_EQ(options.level, c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebOptionsTest,
    testing::Values(
        OptionsCase{"none", {}, 0, false}, OptionsCase{"autoplay", {"--autoplay"}, 0, false},
        OptionsCase{"seven", {"--level", "7"}, 7, false},
        OptionsCase{"highest", {"--autoplay", "--level", "2147483647"}, 2147483647, false},
        OptionsCase{"pastHighest", {"--level", "2147483648"}, 0, true},
        OptionsCase{"huge", {"--level", "99999999999999999999"}, 0, true},
        OptionsCase{"zero", {"--level", "0"}, 0, true}, OptionsCase{"negative", {"--level", "-3"}, 0, true},
        OptionsCase{"plus", {"--level", "+5"}, 0, true}, OptionsCase{"word", {"--level", "abc"}, 0, true},
        OptionsCase{"trailing", {"--level", "12abc"}, 0, true},
        OptionsCase{"empty", {"--level", ""}, 0, true}, OptionsCase{"missing", {"--level"}, 0, true}),
    [](const auto& test) { return test.param.name; });

}  // namespace
