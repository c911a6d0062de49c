/*
 * Holds the engine's own JSON parser to the results of nlohmann's. ExpectLikeNlohmann parses a
 * text with JsonParser and, if that yields a document, walks it beside nlohmann's tree with
 * SameValue; a null result means the text was declined and must be unchanged. The tests cover
 * texts it has to read, damaged texts that both parsers refuse, valid texts it leaves to nlohmann,
 * and the game's data files when their folder is known.
 */
#include "engine/data/JsonParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;

using engine::JsonValue;

// nlohmann's parser stores a whole number as unsigned unless it starts with a minus, so 7 is
// Unsigned while -7 and even -0 are Integer. Null falls to the default case.
JsonValue::Kind KindOf(const json& value) {
  switch (value.type()) {
    case json::value_t::boolean:
      return JsonValue::Kind::Bool;
    case json::value_t::number_unsigned:
      return JsonValue::Kind::Unsigned;
    case json::value_t::number_integer:
      return JsonValue::Kind::Integer;
    case json::value_t::number_float:
      return JsonValue::Kind::Float;
    case json::value_t::string:
      return JsonValue::Kind::Text;
    case json::value_t::array:
      return JsonValue::Kind::List;
    case json::value_t::object:
      return JsonValue::Kind::Object;
    default:
      return JsonValue::Kind::Null;
  }
}

// The same value with the same kinds all through, members in the same order (nlohmann's == would take 1 and
// 1.0 as equal).
::testing::AssertionResult SameValue(const JsonValue& a, const json& b, const std::string& at = "") {
  if (a.GetKind() != KindOf(b))
    return ::testing::AssertionFailure()
           << at << ": " << a.ToNlohmann() << " against " << b.type_name() << " " << b;
  if (a.IsList() || a.IsObject()) {
    // Sizes must agree before the walk, since the loop is bounded by b but indexes into a.
    if (a.Size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
    size_t i = 0;
    // nlohmann iterates an object in key order, so matching by position also proves that Members()
    // is sorted and free of repeated keys.
    for (auto j = b.begin(); j != b.end(); ++j, ++i) {
      const JsonValue& item = a.IsObject() ? a.Members()[i].value : a[i];
      // The IsObject test has to come first, because nlohmann throws when key() is asked of a list
      // iterator. The kinds are already known to match, so testing a is enough.
      if (a.IsObject() && a.Members()[i].key != j.key())
        return ::testing::AssertionFailure()
               << at << ": key " << a.Members()[i].key << " against " << j.key();
      auto inner = SameValue(item, *j, at + "/" + (a.IsObject() ? j.key() : std::to_string(i)));
      if (!inner) return inner;
    }
    return ::testing::AssertionSuccess();
  }
  const json mine = a.ToNlohmann();
  // -0.0 == 0.0 holds, so a lost minus sign would slip past the comparison below.
  if (a.GetKind() == JsonValue::Kind::Float && std::signbit(a.AsDouble()) != std::signbit(b.get<double>()))
    return ::testing::AssertionFailure() << at << ": signs differ";
  return mine == b ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << at << ": " << mine << " vs " << b;
}

// Reads the text as the loader does and checks the outcome against nlohmann's own parser.
void ExpectLikeNlohmann(const std::string& text, bool quick) {
  // Parse gets a copy, which leaves the original whole for nlohmann, for the failure messages and
  // for the check that a declined text was not altered.
  std::string kept = text;
  std::unique_ptr<engine::JsonDocument> document = engine::JsonParser::Parse(kept);
  // quick tells whether JsonParser is expected to handle the text itself; with false, a null
  // document is the right outcome.
  EXPECT_EQ(document != nullptr, quick) << text;
  if (!document) {
    EXPECT_EQ(kept, text) << "a declined text is left as it was";
    return;
  }
  EXPECT_TRUE(SameValue(document->Root(), json::parse(text))) << text;
}

// The long object writes 22 members with 21 distinct keys: "e" appears twice and must end as 19,
// and byte order puts "A" before "a", "a b" and "ab". The number lists probe rounding:
// 9007199254740993 is 2^53 + 1, which no double holds, and 5e-324 is the smallest positive one.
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
      R"({"b": 1, "a": 2, "b": 3})",  // members in key order, a repeated key keeps its last value
      R"({"q": 1, "e": 2, "w": 3, "r": 4, "t": 5, "y": 6, "u": 7, "i": 8, "o": 9, "p": 10, "a": 11, "s": 12,
          "d": 13, "f": 14, "g": 15, "h": 16, "j": 17, "k": 18, "e": 19, "ab": 20, "a b": 21, "A": 22})",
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

// Both parsers must refuse each text; were nlohmann to accept one, the fallback would yield a
// value and no message. "[1e400]" is correct in grammar but exceeds the largest double, about
// 1.8e308.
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
    std::string kept = text;
    EXPECT_EQ(engine::JsonParser::Parse(kept), nullptr) << text;
    EXPECT_FALSE(json::accept(text)) << text;
  }
}

TEST(JsonParserTest, LeavesRareButValidFormsToNlohmann) {
  // One bracket deeper than the parser's limit, so this text is declined for its depth alone.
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
    // Passing true makes this stricter than a validity check: a data file that uses a form
    // JsonParser declines, such as an accented letter, fails here even though nlohmann would read
    // it.
    ExpectLikeNlohmann(text.str(), true);
    ++files;
  }
  // Guards against a pass in which no data file was found.
  EXPECT_GT(files, 0);
}

}  // namespace
