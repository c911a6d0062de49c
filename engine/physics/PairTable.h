// A hash map from a pair of collider slots to a contact index: open addressing with linear probing and
// backward-shift deletion (no tombstones), so a steady set of pairs never allocates.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class PairTable {
 public:
  static constexpr int kMissing = -1;

  static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
  }

  int Find(std::uint64_t key) const;
  void Insert(std::uint64_t key, int value);
  void Erase(std::uint64_t key);
  int Size() const { return size_; }
  // Room for `pairs` without growing.
  void Reserve(int pairs);

 private:
  struct Slot {
    std::uint64_t key = kEmpty;
    int value = kMissing;
  };
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

  std::size_t Home(std::uint64_t key) const;
  void Grow();

  std::vector<Slot> slots_;
  int size_ = 0;
};

}  // namespace engine
