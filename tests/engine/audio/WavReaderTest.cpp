/*
 * Checks WAV reading in three ways: files written by WavWriter and read back, files built byte by
 * byte in formats and layouts the writer is not asked for, and damaged files that must give an
 * error and no clip. The parameterised suites run one test body over a table of formats and
 * another over a table of damage. The damage cases derive from one small good file or from chunks
 * put together by hand, so each expected message can be worked out from the byte counts.
 */
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/WavBytes.h"
#include "engine/audio/WavWriter.h"

namespace engine {
namespace {

// Steps of 997 from the lowest 16-bit value, to cover negative, positive and near-extreme samples.
// Sample 65 is 64805 - 32768 = 32037; the next would be 33034, which wraps to -32502.
std::vector<int16_t> Ramp(int count) {
  std::vector<int16_t> samples;
  for (int i = 0; i < count; ++i) samples.push_back(static_cast<int16_t>(i * 997 - 32768));
  return samples;
}

struct Format {
  int channels;
  int rate;
};

class WavRoundTrip : public testing::TestWithParam<Format> {};

TEST_P(WavRoundTrip, SixteenBitComesBackSampleForSample) {
  const Format format = GetParam();
  // Cases may run at once in separate processes: each writes a file of its own.
  const std::string stem =
      "round_trip_" + std::to_string(format.channels) + "_" + std::to_string(format.rate);
  const std::string path = testing::TempDir() + stem + ".wav";
  // 300 frames whatever the channel count: a stereo clip holds 600 samples. The name is not
  // expected back, since the reader names the clip after the file.
  AudioClip written("ignored", Ramp(format.channels * 300), format.rate, format.channels);
  std::string error;
  ASSERT_TRUE(WavWriter::WriteFile(path, written, error)) << error;

  std::unique_ptr<AudioClip> read = WavReader::ReadFile(path, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->Name(), stem);
  // Compares the raw samples, so swapped bytes or channels, or a dropped sample, fail here.
  EXPECT_EQ(read->Samples(), written.Samples());
  EXPECT_EQ(read->SampleRate(), format.rate);
  EXPECT_EQ(read->Channels(), format.channels);
  EXPECT_EQ(read->FrameCount(), 300);
  EXPECT_DOUBLE_EQ(read->Length(), 300.0 / format.rate);
}

TEST_P(WavRoundTrip, EightBitIsWidenedToSixteen) {
  const Format format = GetParam();
  std::vector<uint8_t> data;
  // Four frames of bytes going 0, 70, 140, 210; in stereo they continue past 255 and wrap, 280
  // becoming 24.
  for (int i = 0; i < format.channels * 4; ++i) data.push_back(static_cast<uint8_t>(i * 70));
  std::string error;
  std::unique_ptr<AudioClip> read =
      WavReader::Parse(wavbytes::File(format.channels, format.rate, 8, data), "blip", "blip.wav", error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->Samples().size(), data.size());
  // Eight-bit WAV samples are unsigned with silence at 128: byte 0 becomes -32768, 128 would be 0
  // and 210 becomes 20992.
  for (size_t i = 0; i < data.size(); ++i) EXPECT_EQ(read->Samples()[i], (data[i] - 128) * 256) << i;
  EXPECT_EQ(read->FrameCount(), 4);
  EXPECT_EQ(read->Channels(), format.channels);
}

INSTANTIATE_TEST_SUITE_P(Formats, WavRoundTrip,
                         testing::Values(Format{1, 8000}, Format{1, 22050}, Format{2, 44100},
                                         Format{2, 48000}, Format{1, 11025}),
                         [](const testing::TestParamInfo<Format>& test) {
                           // Makes names such as 2ch44100, as a test name may hold only letters,
                           // digits and underscores.
                           return std::to_string(test.param.channels) + "ch" +
                                  std::to_string(test.param.rate);
                         });

TEST(WavReader, SkipsUnknownChunksAndOddPadding) {
  std::vector<uint8_t> chunks;
  // Three bytes of body are followed by one padding byte that the chunk's size does not count. A
  // reader that forgets it looks for the next chunk one byte too early; "junk", with a single
  // byte, tests the same between "fmt " and "data".
  wavbytes::PutChunk(chunks, "LIST", {1, 2, 3});
  wavbytes::PutChunk(chunks, "fmt ", wavbytes::FmtBody(1, 1, 22050, 16));
  wavbytes::PutChunk(chunks, "junk", {9});
  wavbytes::PutChunk(chunks, "data", {0x34, 0x12, 0xFF, 0xFF});
  std::string error;
  std::unique_ptr<AudioClip> read = WavReader::Parse(wavbytes::Riff(chunks), "x", "x.wav", error);
  ASSERT_TRUE(read) << error;
  // Samples are little-endian: 0x34, 0x12 is 0x1234, and 0xFF, 0xFF is -1.
  EXPECT_EQ(read->Samples(), (std::vector<int16_t>{0x1234, -1}));
}

TEST(WavReader, ReadsExtensiblePcm) {
  // With tag 0xFFFE the real format stands in the extension, so a reader that looks only at the
  // tag would refuse this file.
  std::vector<uint8_t> fmt = wavbytes::FmtBody(0xFFFE, 2, 44100, 16);
  wavbytes::PutU16(fmt, 22);  // extension size
  wavbytes::PutU16(fmt, 16);  // valid bits
  wavbytes::PutU32(fmt, 3);   // channel mask
  wavbytes::PutU16(fmt, 1);   // sub-format: PCM, then the rest of its id
  // The body so far is 16 + 2 + 2 + 4 + 2 = 26 bytes. Zeros fill it to 40, which matches the
  // announced extension: 16 + 2 + 22.
  fmt.resize(40, 0);
  std::vector<uint8_t> chunks;
  wavbytes::PutChunk(chunks, "fmt ", fmt);
  wavbytes::PutChunk(chunks, "data", {1, 0, 2, 0});
  std::string error;
  std::unique_ptr<AudioClip> read = WavReader::Parse(wavbytes::Riff(chunks), "x", "x.wav", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->Channels(), 2);
  EXPECT_EQ(read->Samples(), (std::vector<int16_t>{1, 2}));
}

// One row of the damage table: what names the test, bytes is the file, and message is a piece of
// text the error must contain.
struct Damage {
  const char* what;
  std::vector<uint8_t> bytes;
  const char* message;
};

// 52 bytes: 12 for the RIFF header, 24 for the "fmt " chunk, 8 for the head of the "data" chunk
// and 8 of samples. The sizes given to Cut count on this layout.
std::vector<uint8_t> Good() {
  return wavbytes::File(1, 22050, 16, {1, 0, 2, 0, 3, 0, 4, 0});
}

std::vector<uint8_t> Cut(size_t size) {
  std::vector<uint8_t> bytes = Good();
  // Meant for sizes up to 52; a larger one would add zeros instead of cutting.
  bytes.resize(size);
  return bytes;
}

// Well-formed chunks around a format the reader should refuse, so that the format itself is what
// the error names.
std::vector<uint8_t> WithFmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  std::vector<uint8_t> chunks;
  wavbytes::PutChunk(chunks, "fmt ", wavbytes::FmtBody(tag, channels, rate, bits));
  wavbytes::PutChunk(chunks, "data", {0, 0, 0, 0, 0, 0});
  return wavbytes::Riff(chunks);
}

// Keeps the order of the list, which allows a "data" chunk ahead of its "fmt ".
std::vector<uint8_t> Chunks(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& list) {
  std::vector<uint8_t> chunks;
  for (const auto& [id, body] : list) wavbytes::PutChunk(chunks, id, body);
  return wavbytes::Riff(chunks);
}

std::vector<uint8_t> BadBlockAlign() {
  std::vector<uint8_t> fmt = wavbytes::FmtBody(1, 1, 22050, 16);
  // Byte 12 is the low byte of the block size, after tag (2), channels (2), rate (4) and byte rate
  // (4). One 16-bit channel needs 2, so 3 contradicts the other fields.
  fmt[12] = 3;
  return Chunks({{"fmt ", fmt}, {"data", {0, 0}}});
}

class WavDamage : public testing::TestWithParam<Damage> {};

TEST_P(WavDamage, GivesNoClipAndSaysWhy) {
  const Damage& damage = GetParam();
  std::string error;
  std::unique_ptr<AudioClip> read = WavReader::Parse(damage.bytes, "hit", "sounds/hit.wav", error);
  EXPECT_FALSE(read);
  // The path must appear as it was passed in, so that a log line leads to the file.
  EXPECT_NE(error.find("sounds/hit.wav: "), std::string::npos) << error;
  EXPECT_NE(error.find(damage.message), std::string::npos) << error;
}

// The truncation numbers follow from the good file: cut at 30, 30 - 20 = 10 of the 16 format bytes
// remain; cut at 48, 48 - 44 = 4 of the 8 sample bytes remain. A cut at 36 falls exactly after the
// "fmt " chunk, so it reads as a missing "data" chunk, not a truncated one.
INSTANTIATE_TEST_SUITE_P(
    Files, WavDamage,
    testing::Values(
        Damage{"empty", {}, "not a RIFF/WAVE file"}, Damage{"header cut", Cut(10), "not a RIFF/WAVE file"},
        Damage{"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE file"},
        Damage{"only the header", Cut(12), "no 'fmt ' chunk"},
        Damage{"fmt cut", Cut(30), "truncated: the 'fmt ' chunk says 16 bytes but 10 remain"},
        Damage{"data cut", Cut(48), "truncated: the 'data' chunk says 8 bytes but 4 remain"},
        Damage{"data header missing", Cut(36), "no 'data' chunk"},
        Damage{"float", WithFmt(3, 1, 22050, 32), "only PCM"},
        Damage{"24-bit", WithFmt(1, 1, 22050, 24), "24-bit samples"},
        Damage{"six channels", WithFmt(1, 6, 22050, 16), "6 channels"},
        Damage{"no channels", WithFmt(1, 0, 22050, 16), "0 channels"},
        Damage{"rate zero", WithFmt(1, 1, 0, 16), "a sample rate of 0 Hz"},
        Damage{"block size", BadBlockAlign(), "block size of 3 bytes"},
        Damage{"short fmt", Chunks({{"fmt ", {1, 0, 1, 0}}, {"data", {}}}), "'fmt ' chunk is too short"},
        Damage{"data first", Chunks({{"data", {0, 0}}, {"fmt ", wavbytes::FmtBody(1, 1, 22050, 16)}}),
               "before any 'fmt ' chunk"},
        Damage{"half a frame", Chunks({{"fmt ", wavbytes::FmtBody(1, 2, 22050, 16)}, {"data", {0, 0}}}),
               "not a whole number of frames"}),
    [](const testing::TestParamInfo<Damage>& test) {
      std::string name = test.param.what;
      // Turns "24-bit" into "24_bit", which a test name allows. The names must stay distinct after
      // this change. The cast matters because isalnum is undefined for negative char values.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(WavReader, MissingFileSaysSo) {
  std::string error;
  EXPECT_FALSE(WavReader::ReadFile(testing::TempDir() + "no_such_sound.wav", error));
  EXPECT_NE(error.find("no_such_sound.wav: cannot open the file"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
