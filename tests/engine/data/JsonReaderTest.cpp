/*
 * Checks the reader against nlohmann's parser, which serves as the reference for what a text
 * means. Accepted texts go through ExpectLikeNlohmann, which parses them both ways and has
 * SameValue walk the two trees side by side. Refused texts go through ErrorsOf, which expects a
 * null document and hands back the collected lines for the test to compare. The nesting limit and
 * repeated keys have expected lines of their own. The last test runs the same comparison over the
 * JSON files under the assets folder.
 */
#include "engine/data/JsonReader.h"

#include <gmock/gmock.h>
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

using engine::JsonReader;
using engine::JsonValue;

// nlohmann sorts whole numbers by their sign when it parses: 7 is number_unsigned and -7
// number_integer, and -0 is an integer too because of its minus. A reader that picks another kind
// for the same number fails in SameValue even where the numbers are equal.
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
    // Equal sizes are settled before the walk, so the index i, which runs along with nlohmann's
    // iterator, stays inside a.
    if (a.Size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
    size_t i = 0;
    for (auto j = b.begin(); j != b.end(); ++j, ++i) {
      const JsonValue& item = a.IsObject() ? a.Members()[i].value : a[i];
      // key() may be called only on an iterator over an object, so both uses of it stand behind
      // IsObject().
      if (a.IsObject() && a.Members()[i].key != j.key())
        return ::testing::AssertionFailure()
               << at << ": key " << a.Members()[i].key << " against " << j.key();
      // The path grows by one step a level, for the failure message alone: in {"x": [0, 5]} the 5
      // is at /x/1.
      auto inner = SameValue(item, *j, at + "/" + (a.IsObject() ? j.key() : std::to_string(i)));
      if (!inner) return inner;
    }
    return ::testing::AssertionSuccess();
  }
  const json mine = a.ToNlohmann();
  // -0.0 == 0.0 holds, so the comparison below would miss a lost minus; the sign bit shows it.
  if (a.GetKind() == JsonValue::Kind::Float && std::signbit(a.AsDouble()) != std::signbit(b.get<double>()))
    return ::testing::AssertionFailure() << at << ": signs differ";
  return mine == b ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << at << ": " << mine << " vs " << b;
}

// Reads the text as the loader does and checks the outcome against nlohmann's own parser.
void ExpectLikeNlohmann(const std::string& text) {
  engine::DataErrors errors("a.json");
  std::unique_ptr<engine::JsonDocument> document = JsonReader::Read(text, errors);
  // A failed ASSERT returns from this helper only, so Root() is not reached through null while the
  // caller's loop goes on to its next text.
  ASSERT_NE(document, nullptr) << text << (errors.Any() ? errors.Lines().front() : "");
  EXPECT_TRUE(SameValue(document->Root(), json::parse(text))) << text;
}

// The one error line of a text the reader refuses.
std::vector<std::string> ErrorsOf(const std::string& text) {
  // Hands back each line collected, as an object with two repeated keys gives two. The message
  // shows only the first 80 characters because some texts are nested 100,000 deep.
  engine::DataErrors errors("a.json");
  EXPECT_EQ(JsonReader::Read(text, errors), nullptr) << text.substr(0, 80);
  return errors.Lines();
}

// Nested(2, "[", "", "]") gives "[[]]". An empty close leaves the text open at its end.
std::string Nested(int depth, std::string_view open, std::string_view inner, std::string_view close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonReaderTest, ReadsWhatNlohmannReadsWithTheSameKinds) {
  // The numbers sit at the edges of their kinds: 12345678901234567890 is past the signed 64-bit
  // range but fits the unsigned one, and 1.7976931348623157e308 is the largest finite double. The
  // last two texts are exactly at the depth limit: kMaxDepth lists, then kMaxDepth - 1 objects
  // around one list.
  const std::string cases[] = {
      "{}",
      "[]",
      " [ ] ",
      "\t{\"a\" : [ 1 , 2 ] }\r\n",
      "null",
      "true",
      "false",
      "\"\"",
      R"({"b": 1, "a": 2, "c": 3})",  // members in key order
      R"({"q": 1, "e": 2, "w": 3, "r": 4, "t": 5, "y": 6, "u": 7, "i": 8, "o": 9, "p": 10, "a": 11, "s": 12,
          "d": 13, "f": 14, "g": 15, "h": 16, "j": 17, "k": 18, "z": 19, "ab": 20, "a b": 21, "A": 22})",
      R"(["tab\there", "quote\"", "back\\slash", "a\/b", "\b\f\n\r"])",
      R"({"// note": "x", "list": [[1, [2, []]], {"deep": {"er": null}}]})",
      "[0, -0, 7, -7, 123456789012345678, -123456789012345678, 12345678901234567890]",
      "[0.5, -0.0, 2.5, 4.6667, 0.000123, 1e5, 1E-5, 2e+3, -1.25e-2, 120.0063, 1e22, 1e-22]",
      "[0.1, 0.2, 0.3, 3.14159265358979, 2.718281828459045, 1.7976931348623157e308, 5e-324]",
      "[123456789012345678901234567890.5, 1.00000000000000000001, 9007199254740993.0]",
      "[1e23, 1e-23, 4.9e-324, 0.30000000000000004, 12345678901234567e-5]",
      "\"\\u00e9\"",
      "\xEF\xBB\xBF{}",
      "\"caf\xC3\xA9\"",
      Nested(JsonReader::kMaxDepth, "[", "", "]"),
      Nested(JsonReader::kMaxDepth - 1, "{\"a\": ", "[]", "}"),
  };
  for (const std::string& text : cases) ExpectLikeNlohmann(text);
}

TEST(JsonReaderTest, DamagedTextIsOneErrorInNlohmannsWords) {
  // The last two are well-formed numbers too large for a double; they count as damaged text
  // instead of becoming infinity.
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
    // Proves first that nlohmann refuses the text too, so the list can't hold a case on which the
    // two parsers differ.
    EXPECT_FALSE(json::accept(text)) << text;
    const std::vector<std::string> errors = ErrorsOf(text);
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_TRUE(errors.front().starts_with("a.json: not valid JSON: ")) << errors.front();
  }
}

// Deep nesting stops at the limit, before any walk of the text or of a document can go deep.
TEST(JsonReaderTest, NestingPastTheLimitIsAnErrorAtItsPlace) {
  struct Case {
    std::string text;
    std::string pointer;  // where the error is
  };
  const int limit = JsonReader::kMaxDepth;
  // One level past the limit and far past it must give the same kind of line. In the fifth case
  // each repeat opens a list and an object, so it is 200,000 levels deep. The last is also
  // unclosed, yet depth is the one error reported.
  const Case cases[] = {
      {Nested(limit + 1, "[", "", "]"), "/0"},
      {Nested(10'000, "[", "", "]"), "/0"},
      {Nested(100'000, "[", "", "]"), "/0"},
      {Nested(100'000, "{\"k\":", "1", "}"), "/k"},
      {Nested(100'000, "[{\"k\":", "1", "}]"), "/0/k"},
      {Nested(100'000, "[", "", ""), "/0"},  // never closed
  };
  for (const Case& c : cases) {
    const std::vector<std::string> errors = ErrorsOf(c.text);
    ASSERT_EQ(errors.size(), 1u);
    // Only the start of the path and the end of the line are checked, so how far down the path
    // reaches is left open.
    EXPECT_TRUE(errors.front().starts_with("a.json: " + c.pointer)) << errors.front();
    EXPECT_THAT(errors.front(),
                testing::EndsWith(": nested deeper than " + std::to_string(limit) + " lists and objects"));
  }
}

TEST(JsonReaderTest, AKeyGivenTwiceIsReportedWhereItsObjectIs) {
  struct Case {
    const char* text;
    std::vector<std::string> errors;
  };
  // A key given three times still makes one line, and values of different kinds still count as a
  // repeat. With several repeated keys the lines come in key order: k repeats before j in the
  // text, but j is reported first. Paths are JSON pointers, where / is written ~1 and ~ is written
  // ~0, so "a/b~" becomes a~1b~0; the root has no path.
  const Case cases[] = {
      {R"({"a": 1, "a": 2})", {"a.json: the key \"a\" is given twice"}},
      {R"({"a": 1, "b": 0, "a": 2, "a": 3})", {"a.json: the key \"a\" is given twice"}},
      {R"({"x": [0, {"k": 1, "j": 0, "k": {}}]})", {"a.json: /x/1: the key \"k\" is given twice"}},
      {R"({"k": 1, "j": 2, "k": 3, "j": 4})",
       {"a.json: the key \"j\" is given twice", "a.json: the key \"k\" is given twice"}},
      {R"([{"a/b~": {"s": 1, "s": 1}}])", {"a.json: /0/a~1b~0: the key \"s\" is given twice"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorsOf(c.text), c.errors) << c.text;
  // Comments may repeat; the last one is kept, as for any key.
  engine::DataErrors errors("a.json");
  auto document = JsonReader::Read(R"({"// note": 1, "a": 2, "// note": 3})", errors);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Root().Find("// note")->AsInt64(), 3);
  EXPECT_FALSE(errors.Any());
}

TEST(JsonReaderTest, ReadsEveryShippedDataFileLikeNlohmann) {
  const char* source = std::getenv("HEADSTART_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "HEADSTART_SOURCE_DIR is not set";
  int files = 0;
  for (const auto& item :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(source) / "assets")) {
    if (item.path().extension() != ".json") continue;
    std::ostringstream text;
    // Binary mode keeps line endings as they are on disk. A file that can't be opened leaves the
    // text empty, which the reader refuses, so it fails the test instead of slipping by.
    text << std::ifstream(item.path(), std::ios::binary).rdbuf();
    // Names the file in a failure, since ExpectLikeNlohmann knows only its text.
    SCOPED_TRACE(item.path().string());
    ExpectLikeNlohmann(text.str());
    ++files;
  }
  // Without this, a folder holding no JSON files would pass with nothing compared.
  EXPECT_GT(files, 0);
}

}  // namespace
