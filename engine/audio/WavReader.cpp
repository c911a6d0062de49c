#include "engine/audio/WavReader.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/audio/ClipFile.h"

namespace engine {

// The file is a list of chunks after a 12-byte "RIFF" <size> "WAVE" header; each chunk is a four-letter id,
// a little-endian 32-bit size and that many bytes, padded to an even length. Only "fmt " and "data" matter;
// "fmt " must come first. The RIFF size is not trusted (many writers get it wrong), every chunk size is.

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxSampleRate = 384000;

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint32_t>(ReadU16(bytes, at)) | (static_cast<uint32_t>(ReadU16(bytes, at + 2)) << 16);
}

struct Format {
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
};

// Checks the "fmt " chunk; an empty string means it describes something we can play.
std::string ReadFormat(std::span<const uint8_t> chunk, Format& format) {
  if (chunk.size() < 16) return "the 'fmt ' chunk is too short";
  uint16_t tag = ReadU16(chunk, 0);
  if (tag == kFormatExtensible) {
    if (chunk.size() < 40) return "the extensible 'fmt ' chunk is too short";
    tag = ReadU16(chunk, 24);  // the first two bytes of the sub-format id carry the plain format tag
  }
  if (tag != kFormatPcm)
    return "compressed or float data (format " + std::to_string(tag) + "); only PCM is read";
  format.channels = ReadU16(chunk, 2);
  uint32_t rate = ReadU32(chunk, 4);
  uint16_t blockAlign = ReadU16(chunk, 12);
  format.bits = ReadU16(chunk, 14);
  if (format.channels != 1 && format.channels != 2)
    return std::to_string(format.channels) + " channels; only mono or stereo is read";
  if (format.bits != 8 && format.bits != 16)
    return std::to_string(format.bits) + "-bit samples; only 8- or 16-bit is read";
  if (rate == 0 || rate > kMaxSampleRate) return "a sample rate of " + std::to_string(rate) + " Hz";
  if (blockAlign != format.channels * format.bits / 8)
    return "a block size of " + std::to_string(blockAlign) + " bytes that does not match the format";
  format.sampleRate = static_cast<int>(rate);
  return "";
}

std::vector<int16_t> DecodeSamples(std::span<const uint8_t> data, int bits) {
  std::vector<int16_t> samples;
  if (bits == 8) {
    samples.reserve(data.size());
    for (uint8_t b : data) samples.push_back(static_cast<int16_t>((b - 128) * 256));
  } else {
    samples.resize(data.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(ReadU16(data, 2 * i));
  }
  return samples;
}

}  // namespace

std::unique_ptr<AudioClip> WavReader::Parse(std::span<const uint8_t> bytes, const std::string& name,
                                            const std::string& source, std::string& error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<AudioClip> {
    error = source + ": " + what;
    return nullptr;
  };
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
    return fail("not a RIFF/WAVE file");

  std::optional<Format> format;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string id(bytes.begin() + at, bytes.begin() + at + 4);
    uint32_t size = ReadU32(bytes, at + 4);
    size_t start = at + 8;
    if (size > bytes.size() - start)
      return fail("truncated: the '" + id + "' chunk says " + std::to_string(size) + " bytes but " +
                  std::to_string(bytes.size() - start) + " remain");
    std::span<const uint8_t> chunk = bytes.subspan(start, size);
    if (id == "fmt ") {
      Format read;
      std::string problem = ReadFormat(chunk, read);
      if (!problem.empty()) return fail(problem);
      format = read;
    } else if (id == "data") {
      if (!format) return fail("the 'data' chunk comes before any 'fmt ' chunk");
      size_t frameBytes = static_cast<size_t>(format->channels * format->bits / 8);
      if (size % frameBytes != 0)
        return fail("the 'data' chunk holds " + std::to_string(size) +
                    " bytes, not a whole number of frames");
      error.clear();
      return std::make_unique<AudioClip>(name, DecodeSamples(chunk, format->bits), format->sampleRate,
                                         format->channels);
    }
    at = start + size + (size & 1);
  }
  return fail(format ? "no 'data' chunk" : "no 'fmt ' chunk");
}

std::unique_ptr<AudioClip> WavReader::ReadFile(const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadClipFile(path, bytes, error)) return nullptr;
  return Parse(bytes, std::filesystem::path(path).stem().string(), path, error);
}

}  // namespace engine
