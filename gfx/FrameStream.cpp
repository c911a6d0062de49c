/*
 * Packs a frame's data into staging_ part by part, then sends the used bytes in one upload.
 */
#include "gfx/FrameStream.h"

#include <cstring>

namespace gfx {

FrameStream::FrameStream() {
  staging_.resize(512 * 1024);
}

void* FrameStream::Claim(std::size_t bytes, GLintptr* offset, std::size_t alignment) {
  // Rounds up to the alignment: with 4, a used_ of 10 starts at 12.
  const std::size_t start = (used_ + alignment - 1) & ~(alignment - 1);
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

void FrameStream::ReachTo(std::size_t end) {
  if (end <= used_) return;
  GLintptr unused = 0;
  // Alignment 1 adds no padding, so the stream ends exactly at `end`.
  Claim(end - used_, &unused, 1);
}

void FrameStream::Upload() {
  buffer_.Upload(staging_.data(), used_);
}

}  // namespace gfx
