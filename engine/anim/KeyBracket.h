// The pair of keys of a track around a time, found from scratch or from where the last search ended.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// The keys around `time` and how far between them it lies; both are the same key at the ends.
template <class Key>
struct KeyBracket {
  const Key* before;
  const Key* after;
  float t;
};

// Whether `time` comes before `key`: the test std::upper_bound makes, so a search that stops at the first
// key for which it holds finds what upper_bound finds, whatever the time (a NaN comes before no key).
template <class Key>
bool Precedes(float time, const Key& key) {
  return time < key.time;
}

// The index of the first key from `from` on that `time` precedes (the size when there is none), for keys in
// time order.
template <class Key>
std::size_t NextKey(const std::vector<Key>& keys, float time, std::size_t from = 0) {
  const auto first = keys.begin() + static_cast<std::ptrdiff_t>(from);
  return static_cast<std::size_t>(
      std::upper_bound(first, keys.end(), time, [](float t, const Key& k) { return Precedes(t, k); }) -
      keys.begin());
}

// NextKey for a time near the one that gave `hint`: clip time mostly moves on by a key or two from frame
// to frame, and comes back to the first keys when a loop comes round. Every key before the answer is one
// `time` does not precede, so a walk from a key that it does not precede gives the same index as a search.
template <class Key>
std::size_t NextKeyFrom(const std::vector<Key>& keys, float time, std::size_t hint) {
  constexpr std::size_t kWalk = 4;
  const std::size_t size = keys.size();
  std::size_t next = std::min(hint, size);
  if (next > 0 && Precedes(time, keys[next - 1])) next = 0;
  const std::size_t walkEnd = std::min(size, next + kWalk);
  while (next < walkEnd && !Precedes(time, keys[next])) ++next;
  if (next == walkEnd && next < size && !Precedes(time, keys[next])) next = NextKey(keys, time, next);
  return next;
}

// The bracket of `time` given the index of the first key it precedes; `keys` is not empty.
template <class Key>
KeyBracket<Key> BracketAt(const std::vector<Key>& keys, std::size_t next, float time) {
  if (next == 0) return {&keys.front(), &keys.front(), 0.0f};
  if (next == keys.size()) return {&keys.back(), &keys.back(), 0.0f};
  const Key& before = keys[next - 1];
  const Key& after = keys[next];
  const float span = after.time - before.time;
  return {&before, &after, span > 0.0f ? (time - before.time) / span : 0.0f};
}

}  // namespace engine
