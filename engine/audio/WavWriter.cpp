/*
 * Turns a clip into a complete WAVE image in memory, a 44-byte header and then the samples, and
 * writes that image out in one call. The samples are converted first, so the header's size fields
 * are known before it is built.
 */
#include "engine/audio/WavWriter.h"

#include <string_view>

#include "engine/core/WholeFile.h"

namespace engine {

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

void PutId(std::vector<uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}

}  // namespace

std::vector<uint8_t> WavWriter::Encode(const AudioClip& clip) {
  const uint32_t channels = static_cast<uint32_t>(clip.Channels());
  const uint32_t rate = static_cast<uint32_t>(clip.SampleRate());
  std::vector<uint8_t> data;
  data.reserve(clip.Samples().size() * 2);
  // The cast keeps the two's-complement bits: -2 becomes 0xFFFE, stored as FE FF.
  for (int16_t sample : clip.Samples()) PutU16(data, static_cast<uint16_t>(sample));
  const uint32_t dataBytes = static_cast<uint32_t>(data.size());
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutId(out, "RIFF");
  // Counts what follows this field, so 44 - 8 = 36 header bytes plus the data: 100 stereo frames
  // give 36 + 400 = 436.
  PutU32(out, 36 + dataBytes);
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, channels);
  PutU32(out, rate);
  PutU32(out, rate * channels * 2);
  PutU16(out, channels * 2);
  PutU16(out, 16);
  PutId(out, "data");
  PutU32(out, dataBytes);
  // Two bytes per sample keep the chunk even, so no pad byte follows.
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

bool WavWriter::WriteFile(const std::string& path, const AudioClip& clip, std::string& error) {
  const std::vector<uint8_t> bytes = Encode(clip);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!WriteWholeFile(path, text, FileWrite::Replace)) {
    error = path + ": cannot write the file";
    return false;
  }
  return true;
}

}  // namespace engine
