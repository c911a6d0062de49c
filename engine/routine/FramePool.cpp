#include "engine/routine/FramePool.h"

#include <new>
#include <vector>

namespace engine {

namespace {
constexpr size_t kGranule = 64;
constexpr size_t kClasses = 64;  // frames up to 4 KiB are pooled
constexpr size_t kChunk = 16 * 1024;
constexpr size_t kRefill = 1024;  // bytes of blocks a size class takes from the chunk at a time

struct Pool {
  // The free blocks of each class, linked through their first bytes: handing one out or taking it back
  // allocates nothing.
  void* free[kClasses] = {};
  std::vector<void*> chunks;
  unsigned char* uncut = nullptr;  // what the newest chunk has left
  size_t left = 0;
};

Pool& ThePool() {
  // Kept for the whole run and never destroyed, so pooled frames stay reachable until the process ends.
  static auto* pool = new Pool;
  return *pool;
}

size_t ClassOf(size_t size) {
  return (size + kGranule - 1) / kGranule - 1;
}

void Push(void*& head, void* block) {
  *static_cast<void**>(block) = head;
  head = block;
}

void* Pop(void*& head) {
  void* block = head;
  head = *static_cast<void**>(block);
  return block;
}

void NewChunk(Pool& pool, size_t bytes) {
  auto* chunk = static_cast<unsigned char*>(::operator new (bytes, std::align_val_t{kGranule}));
  pool.chunks.push_back(chunk);
  pool.uncut = chunk;
  pool.left = bytes;
}

// Blocks are cut from cache-line-aligned chunks, so a small frame is one line and frames started one after
// another lie side by side; the list hands them out in address order.
void Refill(Pool& pool, size_t sizeClass) {
  const size_t block = (sizeClass + 1) * kGranule;
  const size_t count = block < kRefill ? kRefill / block : 1;
  const size_t bytes = block * count;
  if (pool.left < bytes) NewChunk(pool, bytes > kChunk ? bytes : kChunk);
  unsigned char* first = pool.uncut;
  pool.uncut += bytes;
  pool.left -= bytes;
  for (size_t i = count; i-- > 0;) Push(pool.free[sizeClass], first + i * block);
}
}  // namespace

void* FramePool::Allocate(size_t size) {
  size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  Pool& pool = ThePool();
  if (!pool.free[c]) Refill(pool, c);
  return Pop(pool.free[c]);
}

void FramePool::KeepRoom() {
  Pool& pool = ThePool();
  if (pool.left < kChunk) NewChunk(pool, kChunk);
}

void FramePool::Release(void* memory, size_t size) {
  size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(memory);
    return;
  }
  Push(ThePool().free[c], memory);
}

}  // namespace engine
