// 16-bit samples stored for a smaller download: each sample as its difference from a prediction by the two
// before it in its channel (2a - b, silence before the first), zig-zagged so that small differences of either
// sign are small numbers, and written as all the low bytes, then all the high bytes. The file keeps the size
// of plain samples, but the compression of the download (gzip) shrinks it to about two thirds of what it
// makes of plain ones: the high bytes are nearly all zero. The arithmetic wraps at 16 bits, so any samples
// come back exactly, and reading costs a few operations a sample.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class DeltaPcm {
 public:
  // The WAV format tag of such samples ("DH").
  static constexpr uint16_t kFormatTag = 0x4844;

  // Two bytes a sample.
  static std::vector<uint8_t> Encode(std::span<const int16_t> samples, int channels);
  // The samples of `bytes` (an even number of them).
  static std::vector<int16_t> Decode(std::span<const uint8_t> bytes, int channels);
};

}  // namespace engine
