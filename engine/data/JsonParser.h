// A quick reader for the data files' JSON into a JsonDocument, reading values as nlohmann's parser reads them
// at a fraction of its cost (that parser copies every character through two buffers, and its tree allocates
// for nearly every value). Texts without escapes point into the document's copy of the source.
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

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonDocument.h"

namespace engine {

class JsonParser {
 public:
  static constexpr int kMaxDepth = 200;

  // The document of the whole text, which it takes; or none, leaving the text, when it is not read here.
  static std::unique_ptr<JsonDocument> Parse(std::string& text);

 private:
  explicit JsonParser(JsonDocument& document);

  bool Value(JsonValue& out, int depth);
  bool Object(JsonValue& out, int depth);
  bool List(JsonValue& out, int depth);
  bool Text(std::string_view& out);
  bool Number(JsonValue& out);
  bool Word(std::string_view word);
  void SkipSpace();

  JsonDocument& document_;
  const char* at_;
  const char* end_;
  // Elements and members waiting for their list or object to end, so that each is stored once, whole.
  std::vector<JsonValue> pendingItems_;
  std::vector<JsonMember> pendingMembers_;
  std::string escaped_;
};

}  // namespace engine
