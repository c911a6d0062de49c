/*
 * Copies the parts of a parsed document into block pools and returns values that view them. A
 * block is not moved or resized once made, so earlier values stay valid while more are kept, for
 * as long as the document lives.
 */
#include "engine/data/JsonDocument.h"

#include <algorithm>

namespace engine {

namespace {

constexpr size_t kBlock = 1024;
constexpr size_t kShortObject = 16;

bool KeyBefore(const JsonMember& a, const JsonMember& b) {
  return a.key < b.key;
}

}  // namespace

template <class T>
T* JsonDocument::Pool<T>::Keep(std::span<const T> items) {
  // Items must lie side by side, so a run that does not fit starts a new block and the old rest
  // goes unused. With 10 left, 30 items open a block of 1024 and leave 994; 2000 items get a block
  // of exactly 2000.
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

JsonValue JsonDocument::KeepList(std::span<const JsonValue> items) {
  if (items.empty()) return JsonValue::List({});
  return JsonValue::List({items_.Keep(items), items.size()});
}

JsonValue JsonDocument::KeepObject(std::span<JsonMember> members, std::vector<std::string_view>& repeated) {
  // Objects are mostly a few keys: an insertion sort, stable like the general one for the rest.
  if (members.size() <= kShortObject) {
    for (size_t i = 1; i < members.size(); ++i)
      for (size_t j = i; j > 0 && KeyBefore(members[j], members[j - 1]); --j)
        std::swap(members[j], members[j - 1]);
  } else {
    std::stable_sort(members.begin(), members.end(), KeyBefore);
  }
  // Equal keys now stand together in file order, so the last of a run is kept: a:1, b:2, a:3 sorts
  // to a:1, a:3, b:2 and leaves a:3, b:2. Writing in place works because `kept` does not pass `i`.
  size_t kept = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    if (i + 1 < members.size() && members[i + 1].key == members[i].key) {  // a later one wins
      const std::string_view key = members[i].key;
      if (!key.starts_with("//") && (repeated.empty() || repeated.back() != key)) repeated.push_back(key);
      continue;
    }
    members[kept++] = members[i];
  }
  if (kept == 0) return JsonValue::Object({});
  return JsonValue::Object({members_.Keep(members.first(kept)), kept});
}

JsonValue JsonDocument::KeepText(std::string_view text) {
  if (text.empty()) return JsonValue::Text({});
  return JsonValue::Text({texts_.Keep(std::span<const char>(text.data(), text.size())), text.size()});
}

}  // namespace engine
