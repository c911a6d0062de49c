// Values kept by slot, each slot with a generation, so that a handle of slot and generation to a value that
// is gone (its slot perhaps holding another by now) never matches again. A value is added in the slot freed
// last, or in a new slot at the end; a removal retires the handle (the generation moves on) and frees the
// slot, in one go or, for a value that must stay readable a while, in two steps. Generation 0 is never a
// live value's, so a zero handle is none. Objects, colliders, bodies, routines and tweens are kept so.
// The first `reserved` slots are never handed out and keep generation 0: handles to them name none.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

template <typename T>
class SlotPool {
 public:
  struct Slot {
    T value{};
    std::uint32_t generation = 1;
    bool used = false;
  };

  SlotPool() = default;
  explicit SlotPool(std::uint32_t reserved) : slots_(reserved, Slot{T{}, 0, false}) {}

  // The slot of a new value. A reused slot keeps what it held until the caller sets it; `grew` tells the
  // caller to grow its arrays kept by slot alike.
  std::uint32_t Add(bool* grew = nullptr) {
    std::uint32_t index;
    if (grew) *grew = free_.empty();
    if (free_.empty()) {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
      // Every slot may be free at once: freeing one then allocates nothing.
      if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
    } else {
      index = free_.back();
      free_.pop_back();
    }
    slots_[index].used = true;
    return index;
  }
  // The value's handles stop matching; the slot stays used until Free.
  void Retire(std::uint32_t index) {
    std::uint32_t& g = slots_[index].generation;
    g = g + 1 == 0 ? 1 : g + 1;
  }
  void Free(std::uint32_t index) {
    slots_[index].used = false;
    free_.push_back(index);
  }
  void Remove(std::uint32_t index) {
    Retire(index);
    Free(index);
  }

  bool Live(std::uint32_t index, std::uint32_t generation) const {
    return index < slots_.size() && slots_[index].used && slots_[index].generation == generation;
  }
  bool Used(std::uint32_t index) const { return slots_[index].used; }
  std::uint32_t Generation(std::uint32_t index) const { return slots_[index].generation; }
  T& operator[](std::uint32_t index) { return slots_[index].value; }
  const T& operator[](std::uint32_t index) const { return slots_[index].value; }
  std::uint32_t Size() const { return static_cast<std::uint32_t>(slots_.size()); }
  const Slot* Data() const { return slots_.data(); }
  void Reserve(std::size_t count) {
    slots_.reserve(count);
    free_.reserve(count);
  }

 private:
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
