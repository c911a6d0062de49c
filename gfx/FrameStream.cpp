#include "gfx/FrameStream.h"

#include <cstring>

namespace gfx {

FrameStream::FrameStream() {
  staging_.resize(512 * 1024);
}

void* FrameStream::Claim(std::size_t bytes, GLintptr* offset) {
  const std::size_t start = (used_ + 3) / 4 * 4;
  if (start + bytes > staging_.size()) staging_.resize((start + bytes) * 2);
  used_ = start + bytes;
  *offset = static_cast<GLintptr>(start);
  return staging_.data() + start;
}

GLintptr FrameStream::Add(const void* data, std::size_t bytes) {
  GLintptr offset = 0;
  void* room = Claim(bytes, &offset);
  if (bytes > 0) std::memcpy(room, data, bytes);
  return offset;
}

void FrameStream::Upload() {
  buffer_.Upload(staging_.data(), used_);
}

}  // namespace gfx
