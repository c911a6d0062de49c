/*
 * Replaces the program's global operator new and delete. The forms of new defined here go through
 * Allocate, which adds to one counter; delete leaves it alone, so Total only grows and a caller
 * compares two readings.
 */
#include "app/web/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

long g_allocations = 0;  // the browser build runs on one thread

void* Allocate(std::size_t size, std::size_t alignment) {
  // Counted before the memory is asked for, so a failed request counts too.
  ++g_allocations;
  // malloc may answer a size of 0 with null, which would look like a failure below.
  if (size == 0) size = 1;
  // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 * 64 =
  // 128.
  void* p = alignment <= alignof(std::max_align_t)
                ? std::malloc(size)
                : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

long AllocationCount::Total() {
  return g_allocations;
}

void* operator new(std::size_t size) {
  return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
  return Allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
// free takes back memory from malloc and aligned_alloc alike, so the forms of delete need neither
// size nor alignment.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
