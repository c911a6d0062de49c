// Reads the data files' JSON into a JsonDocument through nlohmann's parser, from its stream of events (no
// nlohmann tree is built), so a file is walked once and its values stored whole in the document's blocks.
//
// Nesting deeper than kMaxDepth is an error, so no walk of a document recurses far. A key given twice in one
// object is an error too (a typo must not pass silently); keys starting with "//" are comments and may
// repeat. Numbers keep nlohmann's kinds: a whole number without a sign is unsigned, with a minus an integer,
// any other a double.
#pragma once

#include <memory>
#include <string_view>

#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"

namespace engine {

class JsonReader {
 public:
  static constexpr int kMaxDepth = 200;

  // The document of the whole text; none, with errors naming the place, when the text is not valid JSON,
  // nests too deep or repeats a key.
  static std::unique_ptr<JsonDocument> Read(std::string_view text, DataErrors& errors);
};

}  // namespace engine
