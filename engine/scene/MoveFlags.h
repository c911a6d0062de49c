// A follower's flags of what moved: one bit per followed thing (a collider, by its place in a list), set by
// the thing's transform (Transform::WatchMoves) whenever its world pose changes, so that the follower looks
// only at what moved, in the order of its list, instead of asking every transform it follows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class MoveFlags {
 public:
  static std::size_t WordOf(int slot) { return static_cast<std::size_t>(slot) >> 6; }
  static std::uint64_t BitOf(int slot) { return std::uint64_t{1} << (slot & 63); }

  // Room for slots 0 to count - 1, keeping the flags set. True when the words moved in memory: the
  // transforms that point at them must be told again.
  bool Resize(std::size_t count) {
    const std::uint64_t* before = words_.data();
    words_.resize(WordOf(static_cast<int>(count) + 63));
    return words_.data() != before;
  }
  std::uint64_t* Word(int slot) { return &words_[WordOf(slot)]; }
  void Set(int slot) { words_[WordOf(slot)] |= BitOf(slot); }
  void Clear(int slot) { words_[WordOf(slot)] &= ~BitOf(slot); }
  void ClearAll() { std::fill(words_.begin(), words_.end(), 0); }

  // Calls visit(slot) for each set slot in increasing order, clearing each just before its call.
  template <class Visit>
  void Drain(Visit&& visit) {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      while (words_[w] != 0) {
        const int bit = __builtin_ctzll(words_[w]);
        words_[w] &= words_[w] - 1;
        visit(static_cast<int>(w * 64) + bit);
      }
    }
  }

 private:
  std::vector<std::uint64_t> words_;
};

}  // namespace engine
