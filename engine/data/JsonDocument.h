// A parsed JSON document: its root value and the storage of every value below it. Values are small views into
// pools of elements, members and texts that the document allocates in large blocks and frees at once, so a
// data file of thousands of values costs a handful of allocations (an nlohmann::json tree makes one or two
// per value and walks itself again to free them).
#pragma once

#include <deque>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonValue.h"

namespace engine {

class JsonDocument {
 public:
  // An empty document (its root is null) that keeps `source` for texts to point into.
  explicit JsonDocument(std::string source = {});
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // A copy of an nlohmann value.
  static std::unique_ptr<JsonDocument> From(const nlohmann::json& value);

  const JsonValue& Root() const { return root_; }
  void SetRoot(JsonValue root) { root_ = root; }
  std::string_view Source() const { return source_; }
  // The source back, from a document whose parse failed (its values may point into it).
  std::string ReleaseSource() { return std::move(source_); }

  // Building: copies into the document's pools, which the returned values point into.
  JsonValue KeepList(std::span<const JsonValue> items);
  // Puts the members in key order and keeps the last of each key, then copies them.
  JsonValue KeepObject(std::span<JsonMember> members);
  JsonValue KeepText(std::string text);

 private:
  template <class T>
  struct Pool {
    std::vector<std::unique_ptr<T[]>> blocks;
    T* free = nullptr;
    size_t left = 0;
    T* Keep(std::span<const T> items);
  };

  JsonValue Copy(const nlohmann::json& value);

  std::string source_;
  Pool<JsonValue> items_;
  Pool<JsonMember> members_;
  std::deque<std::string> texts_;  // texts that are not as written in the source (escapes)
  JsonValue root_;
};

}  // namespace engine
