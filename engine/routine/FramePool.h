// Coroutine frames come from size-class free lists, so starting a routine allocates nothing once warm. The
// lists are cut from shared chunks: a kind of routine started for the first time takes its blocks from the
// room a chunk has left.
#pragma once

#include <cstddef>

namespace engine {

class FramePool {
 public:
  static void* Allocate(size_t size);
  static void Release(void* memory, size_t size);
  // Makes sure a whole chunk is left uncut, for kinds of routines not started yet.
  static void KeepRoom();
};

}  // namespace engine
