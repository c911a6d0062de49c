// The waiting routines of one kind of pass, in the order they began to wait. An entry carries what the pass
// needs to test and resume it, so a pass reads the entries in a row and touches a routine's frame only when
// it resumes it. Grows by doubling and never shrinks, so a warm list allocates nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/routine/Coroutine.h"

namespace engine {

// What a waiting routine waits for (Waits.h has the waits themselves).
enum class WaitKind : unsigned char { ScaledSeconds, RealSeconds, Frames, PhysicsStep, Condition };

// A timed wait ends once its clock is this close to its end, so that float frame times that add up to the
// wait end it on that frame.
inline constexpr double kTimedWaitSlack = 1e-5;

struct WaitEntry {
  coro::coroutine_handle<> leaf;  // the innermost awaiting routine, the one to resume
  int slot;
  uint32_t serial;  // the routine's serial when the wait began; any other: the entry is stale
  int64_t frame;    // the first frame (or physics step) at which it may end
  double until;     // scaled or real seconds: the time at which it ends
  WaitKind kind;
};

class WaitList {
 public:
  void Push(const WaitEntry& entry) {
    if (size_ == capacity_) [[unlikely]]
      return GrowAndPush(entry);  // out of line, so a wait's fast path saves no registers
    data_[size_++] = entry;
  }
  void Clear() { size_ = 0; }
  void Swap(WaitList& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }
  const WaitEntry* begin() const { return data_.get(); }
  const WaitEntry* end() const { return data_.get() + size_; }

 private:
  void GrowAndPush(WaitEntry entry) {
    const size_t capacity = capacity_ ? capacity_ * 2 : 64;
    auto data = std::make_unique<WaitEntry[]>(capacity);
    std::copy(data_.get(), data_.get() + size_, data.get());
    data_ = std::move(data);
    capacity_ = capacity;
    data_[size_++] = entry;
  }

  std::unique_ptr<WaitEntry[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace engine
