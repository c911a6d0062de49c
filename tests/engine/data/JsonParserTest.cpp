#include "engine/data/JsonParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;

// The same value with the same kinds all through: nlohmann's == takes 1 and 1.0 (and 1u) as equal.
::testing::AssertionResult SameValue(const json& a, const json& b, const std::string& at = "") {
  if (a.type() != b.type())
    return ::testing::AssertionFailure()
           << at << ": " << a.type_name() << " " << a << " against " << b.type_name() << " " << b;
  if (a.is_array() || a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
      if (a.is_object() && i.key() != j.key()) return ::testing::AssertionFailure() << at << ": keys differ";
      auto inner = SameValue(*i, *j, at + "/" + (a.is_object() ? i.key() : "#"));
      if (!inner) return inner;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
    return ::testing::AssertionFailure() << at << ": signs differ";
  return a == b ? ::testing::AssertionSuccess()
                : ::testing::AssertionFailure() << at << ": " << a << " vs " << b;
}

// Reads the text as the loader does and checks the outcome against nlohmann's own parser.
void ExpectLikeNlohmann(const std::string& text, bool quick) {
  json fast;
  const bool read = engine::JsonParser::Parse(text, fast);
  EXPECT_EQ(read, quick) << text;
  if (!read) return;
  EXPECT_TRUE(SameValue(fast, json::parse(text))) << text;
}

TEST(JsonParserTest, ReadsWhatNlohmannReadsWithTheSameKinds) {
  const char* const cases[] = {
      "{}",
      "[]",
      " [ ] ",
      "\t{\"a\" : [ 1 , 2 ] }\r\n",
      "null",
      "true",
      "false",
      "\"\"",
      R"({"b": 1, "a": 2, "b": 3})",  // a repeated key keeps its last value
      R"(["tab\there", "quote\"", "back\\slash", "a\/b", "\b\f\n\r"])",
      R"({"// note": "x", "list": [[1, [2, []]], {"deep": {"er": null}}]})",
      "[0, -0, 7, -7, 123456789012345678, -123456789012345678]",
      "[0.5, -0.0, 2.5, 4.6667, 0.000123, 1e5, 1E-5, 2e+3, -1.25e-2, 120.0063, 1e22, 1e-22]",
      "[0.1, 0.2, 0.3, 3.14159265358979, 2.718281828459045, 1.7976931348623157e308, 5e-324]",
      "[123456789012345678901234567890.5, 1.00000000000000000001, 9007199254740993.0]",
      "[1e23, 1e-23, 4.9e-324, 0.30000000000000004, 12345678901234567e-5]",
  };
  for (const char* text : cases) ExpectLikeNlohmann(text, true);
}

TEST(JsonParserTest, DeclinesDamagedTextSoThatNlohmannWordsTheFault) {
  const char* const cases[] = {
      "",
      " ",
      "{",
      "[1,]",
      "[1 2]",
      "{\"a\" 1}",
      "{\"a\": 1,}",
      "{a: 1}",
      "[01]",
      "[1.]",
      "[.5]",
      "[-]",
      "[+1]",
      "[1e]",
      "[1e+]",
      "[tru]",
      "[nul]",
      "[NaN]",
      "[1] x",
      "\"open",
      "\"bad \\x escape\"",
      "\"new\nline\"",
      "{\"a\": [1}",
      "[\"a\"]]",
      "//",
      "[1e400]",
      "[-1e400]",
  };
  for (const char* text : cases) {
    json ignored;
    EXPECT_FALSE(engine::JsonParser::Parse(text, ignored)) << text;
    EXPECT_FALSE(json::accept(text)) << text;
  }
}

TEST(JsonParserTest, LeavesRareButValidFormsToNlohmann) {
  const std::string deep = std::string(engine::JsonParser::kMaxDepth + 1, '[') +
                           std::string(engine::JsonParser::kMaxDepth + 1, ']');
  const std::string cases[] = {"\"\\u00e9\"", "\xEF\xBB\xBF{}", "\"caf\xC3\xA9\"", "[12345678901234567890]",
                               deep};
  for (const std::string& text : cases) ExpectLikeNlohmann(text, false);
}

TEST(JsonParserTest, ReadsEveryShippedDataFileLikeNlohmann) {
  const char* source = std::getenv("HEADSTART_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "HEADSTART_SOURCE_DIR is not set";
  int files = 0;
  for (const auto& item :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(source) / "assets")) {
    if (item.path().extension() != ".json") continue;
    std::ostringstream text;
    text << std::ifstream(item.path(), std::ios::binary).rdbuf();
    SCOPED_TRACE(item.path().string());
    ExpectLikeNlohmann(text.str(), true);
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
