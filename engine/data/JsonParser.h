// A quick reader for the data files' JSON, building the same nlohmann::json values as nlohmann's own parser
// at a fraction of its cost (that parser copies every character through two buffers).
//
// It takes plain ASCII JSON: objects, lists, texts with the short escapes, numbers, true, false and null.
// Anything else, damaged text (a number past a double's range among it) or the rare forms it leaves out (a
// byte-order mark, "\u" escapes, bytes above 127, integers past 18 digits, nesting deeper than kMaxDepth),
// makes Parse return false; the caller then asks nlohmann's parser, which reads those forms or words the
// error. So a file reads the same either way.
//
// Numbers keep nlohmann's kinds: a whole number without a sign is unsigned, with a minus an integer, any
// other a double. A double of at most 15 significant digits and a small power of ten is one exact
// multiplication or division of two exact doubles, hence correctly rounded as strtod would round it; the rest
// go to strtod.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace engine {

class JsonParser {
 public:
  static constexpr int kMaxDepth = 200;

  // The value of the whole text, or false (and `out` unspecified) when the text is not read here.
  static bool Parse(std::string_view text, nlohmann::json& out);

 private:
  explicit JsonParser(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool Value(nlohmann::json& out, int depth);
  bool Object(nlohmann::json& out, int depth);
  bool List(nlohmann::json& out, int depth);
  bool Text(std::string& out);
  bool Number(nlohmann::json& out);
  bool Word(std::string_view word);
  void SkipSpace();

  const char* at_;
  const char* end_;
  // List elements waiting for their list to end, so that each list is allocated once at its final size.
  std::vector<nlohmann::json> pending_;
};

}  // namespace engine
