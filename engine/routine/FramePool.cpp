#include "engine/routine/FramePool.h"

#include <new>
#include <vector>

namespace engine {

namespace {
constexpr size_t kGranule = 64;
constexpr size_t kClasses = 64;  // frames up to 4 KiB are pooled

std::vector<void*>& FreeList(size_t sizeClass) {
  // Kept for the whole run and never destroyed, so pooled frames stay reachable until the process ends.
  static auto* lists = new std::vector<void*>[kClasses];
  return lists[sizeClass];
}

size_t ClassOf(size_t size) {
  return (size + kGranule - 1) / kGranule - 1;
}
}  // namespace

void* FramePool::Allocate(size_t size) {
  size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  std::vector<void*>& list = FreeList(c);
  if (list.empty()) return ::operator new((c + 1) * kGranule);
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
  FreeList(c).push_back(memory);
}

}  // namespace engine
