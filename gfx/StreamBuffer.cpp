/*
 * Creates its buffer on the first upload, writes each upload from offset zero and leaves the
 * buffer bound for the caller.
 */
#include "gfx/StreamBuffer.h"

namespace gfx {

StreamBuffer::~StreamBuffer() {
  if (id_) glDeleteBuffers(1, &id_);
}

void StreamBuffer::Upload(const void* data, std::size_t bytes) {
  if (!id_) glGenBuffers(1, &id_);
  glBindBuffer(target_, id_);
  if (bytes > capacity_) {
    // Capacity starts at 4096 and doubles until the data fits: 10000 bytes give 16384.
    std::size_t grown = capacity_ ? capacity_ : 4096;
    while (grown < bytes) grown *= 2;
    glBufferData(target_, static_cast<GLsizeiptr>(grown), nullptr, GL_DYNAMIC_DRAW);
    capacity_ = grown;
  }
  if (bytes > 0) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace gfx
