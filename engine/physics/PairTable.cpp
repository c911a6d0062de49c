/*
 * Stores and looks up pairs in one flat slot array whose length is zero or a power of two, which
 * is what lets a mask replace the modulo. Lookup, insertion and removal all start at a key's home
 * slot and walk forward, wrapping at the end, until they meet the key or an empty slot. At least
 * half the slots stay empty, so these walks end.
 */
#include "engine/physics/PairTable.h"

namespace engine {

// Needs a non-empty table, so callers test for that or grow first.
std::size_t PairTable::Home(std::uint64_t key) const {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return key & (slots_.size() - 1);
}

int PairTable::Find(std::uint64_t key) const {
  if (slots_.empty()) return kMissing;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Home(key);; i = (i + 1) & mask) {
    if (slots_[i].key == key) return slots_[i].value;
    if (slots_[i].key == kEmpty) return kMissing;
  }
}

void PairTable::Insert(std::uint64_t key, int value) {
  // Keeps the table at most half full: with 64 slots the 33rd pair gives 66 > 64 and doubles it.
  if ((size_ + 1) * 2 > static_cast<int>(slots_.size())) Grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Home(key);; i = (i + 1) & mask) {
    if (slots_[i].key == key) {
      slots_[i].value = value;
      return;
    }
    if (slots_[i].key == kEmpty) {
      slots_[i] = {key, value};
      ++size_;
      return;
    }
  }
}

void PairTable::Erase(std::uint64_t key) {
  if (slots_.empty()) return;
  const std::size_t mask = slots_.size() - 1;
  std::size_t hole = Home(key);
  while (slots_[hole].key != key) {
    if (slots_[hole].key == kEmpty) return;
    hole = (hole + 1) & mask;
  }
  // Pull later members of the probe run back into the hole when their home lies at or before it.
  for (std::size_t next = (hole + 1) & mask; slots_[next].key != kEmpty; next = (next + 1) & mask) {
    const std::size_t home = Home(slots_[next].key);
    // The second case is a run that wraps. With 64 slots, hole 62 and next 1, an entry with home
    // 60 moves back, while one with home 63 or 0 stays, since lookups starting there would miss it
    // in slot 62.
    const bool movable = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
    if (movable) {
      slots_[hole] = slots_[next];
      hole = next;
    }
  }
  slots_[hole] = Slot{};
  --size_;
}

void PairTable::Reserve(int pairs) {
  while (pairs * 2 > static_cast<int>(slots_.size())) Grow();
}

void PairTable::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  // Insert counts each pair again. It cannot grow the table in turn, as the new array has twice
  // the room.
  size_ = 0;
  for (const Slot& s : old) {
    if (s.key != kEmpty) Insert(s.key, s.value);
  }
}

}  // namespace engine
