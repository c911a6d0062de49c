// A parsed JSON document: its root value and the storage of every value below it. Values are small views into
// pools of elements, members and texts that the document allocates in large blocks and frees at once, so a
// data file of thousands of values costs a handful of allocations (an nlohmann::json tree makes one or two
// per value and walks itself again to free them). Texts and keys are copied into its blocks too.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/JsonValue.h"

namespace engine {

class JsonDocument {
 public:
  // An empty document: its root is null.
  JsonDocument() = default;
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  const JsonValue& Root() const { return root_; }
  void SetRoot(JsonValue root) { root_ = root; }

  // Building: copies into the document's pools, which the returned values point into.
  JsonValue KeepList(std::span<const JsonValue> items);
  // Puts the members in key order and keeps the last of each key, then copies them. Keys given more than
  // once go to `repeated`, except comments (keys starting with "//").
  JsonValue KeepObject(std::span<JsonMember> members, std::vector<std::string_view>& repeated);
  JsonValue KeepText(std::string_view text);

 private:
  template <class T>
  struct Pool {
    std::vector<std::unique_ptr<T[]>> blocks;
    T* free = nullptr;
    size_t left = 0;
    T* Keep(std::span<const T> items);
  };

  Pool<JsonValue> items_;
  Pool<JsonMember> members_;
  Pool<char> texts_;
  JsonValue root_;
};

}  // namespace engine
