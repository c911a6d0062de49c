#include "engine/routine/FramePool.h"

#include <new>
#include <vector>

namespace engine {

namespace {
constexpr size_t kGranule = 64;
constexpr size_t kClasses = 64;  // frames up to 4 KiB are pooled
constexpr size_t kChunk = 16 * 1024;

struct Pool {
  std::vector<void*> free[kClasses];
  std::vector<void*> chunks;
};

Pool& ThePool() {
  // Kept for the whole run and never destroyed, so pooled frames stay reachable until the process ends.
  static auto* pool = new Pool;
  return *pool;
}

size_t ClassOf(size_t size) {
  return (size + kGranule - 1) / kGranule - 1;
}

// Blocks are cut from cache-line-aligned chunks, so a small frame is one line and frames started one after
// another lie side by side; the list hands them out in address order.
void Refill(Pool& pool, size_t sizeClass) {
  const size_t block = (sizeClass + 1) * kGranule;
  const size_t count = block < kChunk ? kChunk / block : 1;
  auto* chunk = static_cast<unsigned char*>(::operator new (block* count, std::align_val_t{kGranule}));
  pool.chunks.push_back(chunk);
  std::vector<void*>& list = pool.free[sizeClass];
  for (size_t i = count; i-- > 0;) list.push_back(chunk + i * block);
}
}  // namespace

void* FramePool::Allocate(size_t size) {
  size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  Pool& pool = ThePool();
  std::vector<void*>& list = pool.free[c];
  if (list.empty()) Refill(pool, c);
  void* memory = list.back();
  list.pop_back();
  return memory;
}

void FramePool::Release(void* memory, size_t size) {
  size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(memory);
    return;
  }
  ThePool().free[c].push_back(memory);
}

}  // namespace engine
