/*
 * Counts the heap allocations made between a counter's construction and its destruction. The
 * constructor zeroes a count and raises a flag, the sanitizer's malloc hook adds one per
 * allocation while the flag is up, and the destructor lowers it again. Count and flag are shared
 * by the whole process, so two counters must not be alive at once.
 */
#pragma once

#include <atomic>
#include <cstddef>

// Counts heap allocations while alive, through the sanitizer runtime's malloc hooks; only the sanitizer
// build has them (Available() is false elsewhere).
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace testing_support {

class AllocationCounter {
 public:
  static bool Available() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
  }

  AllocationCounter() {
    Count() = 0;
    Counting() = true;
#if defined(__SANITIZE_ADDRESS__)
    // Being a static, this installs the hooks once per process; they stay in place, and the flag
    // alone turns counting on and off.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    (void)installed;
#endif
  }
  ~AllocationCounter() {
    Counting() = false;
  }
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  int Allocations() const {
    return Count();
  }

 private:
  static std::atomic<int>& Count() {
    static std::atomic<int> count{0};
    return count;
  }
  static std::atomic<bool>& Counting() {
    static std::atomic<bool> counting{false};
    return counting;
  }
  static void OnMalloc(const volatile void*, std::size_t) {
    if (Counting()) ++Count();
  }
  static void OnFree(const volatile void*) {}
};

}  // namespace testing_support
