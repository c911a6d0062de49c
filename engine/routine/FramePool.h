// Coroutine frames come from size-class free lists, so starting a routine allocates nothing once warm.
#pragma once

#include <cstddef>

namespace engine {

class FramePool {
 public:
  static void* Allocate(size_t size);
  static void Release(void* memory, size_t size);
};

}  // namespace engine
