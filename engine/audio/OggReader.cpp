/*
 * Decodes an Ogg Vorbis stream held in memory into an interleaved 16-bit clip. Parse checks the
 * page structure first, then opens the decoder, checks channels, rate and stated length, and lets
 * Decode gather the samples in chunks. The count decoded is then held against the stated length:
 * fewer means a truncated file, a few more are cut off. A failure returns null with an error that
 * starts with the source.
 */
#include "engine/audio/OggReader.h"

#include <filesystem>
#include <limits>
#include <vector>

#include "engine/audio/ClipFile.h"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

// Also sets kMaxFrames, which comes to 230,400,000 and so fits in 32 bits.
constexpr unsigned kMaxSampleRate = 384000;
// Ten minutes at the highest rate: more than any sound of a game, less than a damaged length could ask for.
constexpr unsigned kMaxFrames = 10u * 60u * kMaxSampleRate;
// The most frames one decoder call may return, and also how far past the stated length Decode lets
// a stream run.
constexpr int kChunkFrames = 4096;

std::string Describe(int code) {
  switch (code) {
    case VORBIS_outofmem:
      return "not enough memory to decode it";
    case VORBIS_feature_not_supported:
      return "an old Vorbis stream (floor 0) that is not read";
    case VORBIS_too_many_channels:
      return "too many channels";
    case VORBIS_unexpected_eof:
      return "truncated";
    case VORBIS_missing_capture_pattern:
    case VORBIS_invalid_first_page:
      return "not an Ogg Vorbis file";
    default:
      return "a damaged Ogg Vorbis stream (error " + std::to_string(code) + ")";
  }
}

// Walks the Ogg pages (a 27-byte header with "OggS", a segment table, then the segments): the stream is whole
// when the pages fill the bytes exactly and the last one carries the end-of-stream flag.
bool EndsWithLastPage(std::span<const uint8_t> bytes) {
  constexpr size_t kHeader = 27;
  constexpr uint8_t kEndOfStream = 0x04;
  size_t at = 0;
  bool ended = false;
  while (at < bytes.size()) {
    // The size test comes first because the reads at offsets 0 to 26 of the page rely on it.
    if (bytes.size() - at < kHeader || std::string(bytes.begin() + at, bytes.begin() + at + 4) != "OggS")
      return false;
    const size_t segments = bytes[at + 26];
    if (bytes.size() - at - kHeader < segments) return false;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += bytes[at + kHeader + i];
    // Overwritten at each page, so after the loop it tells about the last one.
    ended = (bytes[at + 5] & kEndOfStream) != 0;
    // A page cut short moves the position past the end: one segment entry and a body of 30 bytes
    // make a page of 58, so with 50 bytes in hand the loop stops and the equality test below
    // fails.
    at += kHeader + segments + body;
  }
  return at == bytes.size() && ended;
}

struct Closer {
  void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

// The samples of the stream, interleaved, up to where it ends or breaks off; false when it runs past its
// stated length by more than a chunk (a damaged stream).
bool Decode(stb_vorbis* vorbis, int channels, unsigned frames, std::vector<int16_t>& samples) {
  samples.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::vector<short> chunk(static_cast<size_t>(kChunkFrames * channels));
  for (;;) {
    // The call takes the buffer size in shorts but returns frames per channel: a stereo chunk
    // holds 8192 shorts and yields at most 4096 frames, hence the product with channels below.
    const int got = stb_vorbis_get_samples_short_interleaved(vorbis, channels, chunk.data(),
                                                             static_cast<int>(chunk.size()));
    if (got <= 0) break;
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * channels);
    if (samples.size() > (static_cast<size_t>(frames) + kChunkFrames) * static_cast<size_t>(channels))
      return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<AudioClip> OggReader::Parse(std::span<const uint8_t> bytes, const std::string& name,
                                            const std::string& source, std::string& error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<AudioClip> {
    error = source + ": " + what;
    return nullptr;
  };
  // The upper bound is there because the decoder takes the length as an int.
  if (bytes.size() < 4 || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ||
      std::string(bytes.begin(), bytes.begin() + 4) != "OggS")
    return fail("not an Ogg Vorbis file");
  if (!EndsWithLastPage(bytes)) return fail("truncated: the stream has no last page");
  int code = 0;
  std::unique_ptr<stb_vorbis, Closer> vorbis(
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr));
  if (!vorbis) return fail(Describe(code));
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  if (info.channels != 1 && info.channels != 2)
    return fail(std::to_string(info.channels) + " channels; only mono or stereo is read");
  if (info.sample_rate == 0 || info.sample_rate > kMaxSampleRate)
    return fail("a sample rate of " + std::to_string(info.sample_rate) + " Hz");
  const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis.get());
  if (frames == 0) return fail("no samples");
  if (frames > kMaxFrames) return fail("longer than ten minutes");
  std::vector<int16_t> samples;
  if (!Decode(vorbis.get(), info.channels, frames, samples)) return fail("damaged: decoding broke off");
  if (samples.size() < static_cast<size_t>(frames) * static_cast<size_t>(info.channels))
    return fail("truncated: " + std::to_string(samples.size() / static_cast<size_t>(info.channels)) + " of " +
                std::to_string(frames) + " samples");
  // Decode may have gathered up to 4096 frames beyond the stated length.
  samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(info.channels));
  error.clear();
  return std::make_unique<AudioClip>(name, std::move(samples), static_cast<int>(info.sample_rate),
                                     info.channels);
}

std::unique_ptr<AudioClip> OggReader::ReadFile(const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadClipFile(path, bytes, error)) return nullptr;
  return Parse(bytes, std::filesystem::path(path).stem().string(), path, error);
}

}  // namespace engine
