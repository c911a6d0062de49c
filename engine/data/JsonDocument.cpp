/*
 * Builds values from the bottom up: children are kept first, then the list or object around them
 * is copied into a pool, and the returned view points there. Pool blocks and stored texts stay
 * where they are once made, so views hold as long as the document lives. From follows this path by
 * recursing through an nlohmann tree and making the result the root.
 */
#include "engine/data/JsonDocument.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr size_t kBlock = 1024;
constexpr size_t kShortObject = 16;

bool KeyBefore(const JsonMember& a, const JsonMember& b) {
  return a.key < b.key;
}

}  // namespace

// Items are placed side by side in the current block. When they do not fit, a new block is begun
// and the rest of the old one stays unused: with 24 places left, 30 items open a block of 1024 and
// leave 994. A request above kBlock gets a block of exactly its size.
template <class T>
T* JsonDocument::Pool<T>::Keep(std::span<const T> items) {
  if (items.size() > left) {
    const size_t size = std::max(items.size(), kBlock);
    blocks.push_back(std::make_unique<T[]>(size));
    free = blocks.back().get();
    left = size;
  }
  T* kept = free;
  std::copy(items.begin(), items.end(), kept);
  free += items.size();
  left -= items.size();
  return kept;
}

JsonDocument::JsonDocument(std::string source) : source_(std::move(source)) {}

JsonValue JsonDocument::KeepList(std::span<const JsonValue> items) {
  if (items.empty()) return JsonValue::List({});
  return JsonValue::List({items_.Keep(items), items.size()});
}

// Reorders the caller's members in place. Equal keys must keep their written order for the
// duplicate step: a:1, b:2, a:3 sorts to a:1, a:3, b:2, the first a is skipped, and two members
// remain.
JsonValue JsonDocument::KeepObject(std::span<JsonMember> members) {
  // Objects are mostly a few keys: an insertion sort, stable like the general one for the rest.
  if (members.size() <= kShortObject) {
    for (size_t i = 1; i < members.size(); ++i)
      for (size_t j = i; j > 0 && KeyBefore(members[j], members[j - 1]); --j)
        std::swap(members[j], members[j - 1]);
  } else {
    std::stable_sort(members.begin(), members.end(), KeyBefore);
  }
  size_t kept = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i + 1 < members.size() && members[i + 1].key == members[i].key) continue;  // a later one wins
    members[kept++] = members[i];
  }
  if (kept == 0) return JsonValue::Object({});
  return JsonValue::Object({members_.Keep(members.first(kept)), kept});
}

// A deque leaves its strings in place as it grows at the end; a vector would move them and break
// the views of short texts.
JsonValue JsonDocument::KeepText(std::string text) {
  return JsonValue::Text(texts_.emplace_back(std::move(text)));
}

std::unique_ptr<JsonDocument> JsonDocument::From(const nlohmann::json& value) {
  auto document = std::make_unique<JsonDocument>();
  document->SetRoot(document->Copy(value));
  return document;
}

JsonValue JsonDocument::Copy(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::boolean:
      return JsonValue::Bool(value.get<bool>());
    case nlohmann::json::value_t::number_unsigned:
      return JsonValue::Unsigned(value.get<uint64_t>());
    case nlohmann::json::value_t::number_integer:
      return JsonValue::Integer(value.get<int64_t>());
    case nlohmann::json::value_t::number_float:
      return JsonValue::Float(value.get<double>());
    case nlohmann::json::value_t::string:
      return KeepText(value.get<std::string>());
    case nlohmann::json::value_t::array: {
      std::vector<JsonValue> items;
      items.reserve(value.size());
      for (const nlohmann::json& item : value) items.push_back(Copy(item));
      return KeepList(items);
    }
    case nlohmann::json::value_t::object: {
      std::vector<JsonMember> members;
      members.reserve(value.size());
      for (const auto& [key, item] : value.items()) members.push_back({KeepText(key).AsText(), Copy(item)});
      return KeepObject(members);
    }
    // Null ends up here, as do nlohmann's binary and discarded kinds.
    default:
      return {};
  }
}

}  // namespace engine
