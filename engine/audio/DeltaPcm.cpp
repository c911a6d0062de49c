/*
 * Encode and Decode run the same prediction over the same samples, one subtracting it and the
 * other adding it back. Decode predicts from samples it has already restored, so it must go in
 * order and needs the channel count that Encode was given.
 */
#include "engine/audio/DeltaPcm.h"

#include <algorithm>

namespace engine {

namespace {

// 2a - b in 16-bit arithmetic, from the samples one and two steps back in the same channel.
uint16_t Predict(const int16_t* samples, size_t i, size_t step) {
  const auto a = static_cast<uint16_t>(i >= step ? samples[i - step] : 0);
  const auto b = static_cast<uint16_t>(i >= 2 * step ? samples[i - 2 * step] : 0);
  // A steady slope predicts itself: after 100 and 110 comes 2 * 110 - 100 = 120, so a sample of
  // 120 is stored as 0.
  return static_cast<uint16_t>(2 * a - b);
}

uint16_t ZigZag(uint16_t difference) {
  const auto value = static_cast<int16_t>(difference);
  // 0, -1, 1, -2 become 0, 1, 2, 3, and -32768 becomes 65535, so every 16-bit difference has its
  // own code.
  return static_cast<uint16_t>(value >= 0 ? value << 1 : ((-(value + 1)) << 1) | 1);
}

uint16_t UnZigZag(uint16_t code) {
  // An odd code gives a mask of all ones, which flips the halved code: 3 becomes 1, then -2. An
  // even code is only halved.
  return static_cast<uint16_t>((code >> 1) ^ (0u - (code & 1u)));
}

}  // namespace

std::vector<uint8_t> DeltaPcm::Encode(std::span<const int16_t> samples, int channels) {
  const size_t count = samples.size();
  const auto step = static_cast<size_t>(std::max(channels, 1));
  std::vector<uint8_t> out(2 * count);
  for (size_t i = 0; i < count; ++i) {
    const auto difference =
        static_cast<uint16_t>(static_cast<uint16_t>(samples[i]) - Predict(samples.data(), i, step));
    const uint16_t code = ZigZag(difference);
    out[i] = static_cast<uint8_t>(code & 0xFF);
    out[count + i] = static_cast<uint8_t>(code >> 8);
  }
  return out;
}

std::vector<int16_t> DeltaPcm::Decode(std::span<const uint8_t> bytes, int channels) {
  const size_t count = bytes.size() / 2;
  const auto step = static_cast<size_t>(std::max(channels, 1));
  std::vector<int16_t> out(count);
  auto code = [&](size_t i) { return static_cast<uint16_t>(bytes[i] | bytes[count + i] << 8); };
  // The first two samples of each channel lack a full history and go through Predict, which puts 0
  // for what is missing. The loops after it can then look back without a test.
  const size_t start = std::min(count, 2 * step);
  for (size_t i = 0; i < start; ++i)
    out[i] = static_cast<int16_t>(static_cast<uint16_t>(UnZigZag(code(i)) + Predict(out.data(), i, step)));
  if (step == 1 && count > start) {  // mono, the game's sounds: the history in two registers
    // With one channel and samples left over, start is 2, so both of these exist.
    auto a = static_cast<uint16_t>(out[start - 1]), b = static_cast<uint16_t>(out[start - 2]);
    for (size_t i = start; i < count; ++i) {
      const auto sample = static_cast<uint16_t>(UnZigZag(code(i)) + 2 * a - b);
      out[i] = static_cast<int16_t>(sample);
      // b takes the old a before a moves on to the new sample.
      b = a;
      a = sample;
    }
    return out;
  }
  for (size_t i = start; i < count; ++i) {  // the history is all there
    const auto a = static_cast<uint16_t>(out[i - step]), b = static_cast<uint16_t>(out[i - 2 * step]);
    out[i] = static_cast<int16_t>(static_cast<uint16_t>(UnZigZag(code(i)) + 2 * a - b));
  }
  return out;
}

}  // namespace engine
