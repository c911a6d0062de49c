#pragma once

#include <cstddef>

#include "gfx/Gl.h"

namespace gfx {

// A GL buffer rewritten every frame. It only reallocates when the data outgrows it, doubling, so a
// steady frame reuses the same storage.
class StreamBuffer {
 public:
  explicit StreamBuffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Binds the buffer and copies bytes into it from the start.
  void Upload(const void* data, std::size_t bytes);
  GLuint Id() const { return id_; }

 private:
  GLenum target_;
  GLuint id_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace gfx
