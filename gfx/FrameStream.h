#pragma once

#include <cstddef>
#include <vector>

#include "gfx/Gl.h"
#include "gfx/StreamBuffer.h"

namespace gfx {

// Everything a frame streams to the GPU (the frame's uniform block, mesh instances, discs and UI vertices) in
// one buffer, written on the CPU side first and uploaded with a single call. Each part keeps its offset while
// the parts before it keep their sizes, so the vertex arrays pointed at them seldom need pointing again.
class FrameStream {
 public:
  FrameStream();

  void Begin() { used_ = 0; }
  // Room for `bytes` at an offset that is a multiple of `alignment` (4 for vertex attributes, the driver's
  // for a uniform block; a power of two); `offset` is set to where it starts in the buffer. The room is
  // valid until the next Claim.
  void* Claim(std::size_t bytes, GLintptr* offset, std::size_t alignment = 4);
  // Makes the stream at least `end` bytes long: a draw binds a whole uniform block, which must lie inside
  // the buffer even where the frame fills only part of it.
  void ReachTo(std::size_t end);
  // Copies bytes in and returns their offset.
  GLintptr Add(const void* data, std::size_t bytes);
  // Uploads what was claimed; leaves the buffer bound to GL_ARRAY_BUFFER.
  void Upload();
  GLuint Id() const { return buffer_.Id(); }

 private:
  std::vector<std::byte> staging_;
  std::size_t used_ = 0;
  StreamBuffer buffer_{GL_ARRAY_BUFFER};
};

}  // namespace gfx
