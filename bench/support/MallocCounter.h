// Counts every heap allocation of a benchmark program, C libraries' too (the X and GL libraries allocate
// with malloc): the program defines malloc and its kin over glibc's own (__libc_malloc and friends), so
// every shared library's calls come here. operator new goes through malloc and is counted apart as well
// (C++ code: ours). Include it in exactly one file of a program, instead of AllocationCounter.h:
//   const long before = bench::Mallocs();  ...  allocations = bench::Mallocs() - before;
#pragma once

#include <atomic>
#include <cstddef>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace bench {

inline std::atomic<long> mallocCount{0};
inline std::atomic<long> newCount{0};

inline long Mallocs() {
  return mallocCount.load(std::memory_order_relaxed);
}

inline long News() {
  return newCount.load(std::memory_order_relaxed);
}

}  // namespace bench

extern "C" {

void* malloc(std::size_t size) {
  bench::mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  bench::mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size) {
  bench::mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  bench::mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  bench::mallocCount.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  bench::mallocCount.fetch_add(1, std::memory_order_relaxed);
  *out = __libc_memalign(alignment, size);
  return *out ? 0 : 12;  // ENOMEM
}

}  // extern "C"

void* operator new(std::size_t size) {
  bench::newCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
// GCC takes freeing what the replaced operator new returned for a mismatch, but that memory is malloc's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  free(p);
}
void operator delete[](void* p) noexcept {
  free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  free(p);
}
#pragma GCC diagnostic pop
