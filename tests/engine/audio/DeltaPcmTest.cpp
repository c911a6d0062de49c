/*
 * Checks that delta-coded samples survive a trip through a WAV file unchanged and that the coding
 * does its work. Sounds chosen to strain the prediction are encoded, parsed again and compared
 * sample for sample. Two further tests look at the coded bytes themselves and at a data chunk of
 * the wrong size.
 */
#include "engine/audio/DeltaPcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/WavBytes.h"
#include "engine/audio/WavReader.h"
#include "engine/audio/WavWriter.h"

namespace engine {
namespace {

struct SoundCase {
  const char* name;
  int channels;
  std::vector<int16_t> samples;
};

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<int16_t> Made(size_t count, int16_t (*sample)(size_t)) {
  std::vector<int16_t> out(count);
  for (size_t i = 0; i < count; ++i) out[i] = sample(i);
  return out;
}

// Sounds of every kind the prediction meets: none, silence, a smooth tone, full-scale jumps (the differences
// wrap), noise, and two channels apart.
std::vector<SoundCase> Cases() {
  return {
      {"Empty", 1, {}},
      {"OneSample", 1, {-32768}},
      {"Silence", 1, std::vector<int16_t>(500, 0)},
      {"Tone", 1, Made(3000, [](size_t i) { return static_cast<int16_t>(20000 * std::sin(i * 0.05)); })},
      {"FullScaleSquare", 1,
       Made(3000, [](size_t i) { return static_cast<int16_t>(i / 7 % 2 ? 32767 : -32768); })},
      {"Noise", 1, Made(3000, [](size_t i) { return static_cast<int16_t>((i * 2654435761u) >> 16); })},
      {"StereoApart", 2,
       Made(3000, [](size_t i) { return static_cast<int16_t>(i % 2 ? 30000 - i : -30000 + 3 * i); })},
  };
}

TEST(DeltaPcmTest, SoundsComeBackSampleForSampleThroughAWavFile) {
  for (const SoundCase& sound : Cases()) {
    SCOPED_TRACE(sound.name);
    AudioClip clip("clip", sound.samples, 22050, sound.channels);
    std::vector<uint8_t> file = WavWriter::Encode(clip, true);
    // The coding saves nothing by itself; it must keep the size and only rearrange the data into
    // bytes that compress better.
    EXPECT_EQ(file.size(), WavWriter::Encode(clip).size()) << "as large as plain samples";
    std::string error;
    std::unique_ptr<AudioClip> read = WavReader::Parse(file, "clip", "clip.wav", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Samples(), sound.samples);
    EXPECT_EQ(read->Channels(), sound.channels);
    EXPECT_EQ(read->SampleRate(), 22050);
  }
}

TEST(DeltaPcmTest, ASmoothSoundLeavesTheHighBytesNearlyAllZero) {
  // Picks the tone by its place in the list, so a case inserted before it would change what is
  // tested.
  const std::vector<int16_t> tone = Cases()[3].samples;
  const std::vector<uint8_t> bytes = DeltaPcm::Encode(tone, 1);
  size_t zeros = 0;
  // The low bytes of all samples come first and the high bytes after them, so the second half
  // starts at tone.size(). Neighbouring samples of this tone differ by up to about 1000, too much
  // for a zero high byte, so plain differences would not pass; the change from one step to the
  // next is only about 50.
  for (size_t i = tone.size(); i < bytes.size(); ++i) zeros += bytes[i] == 0;
  EXPECT_GT(zeros, tone.size() * 9 / 10);
}

TEST(DeltaPcmTest, AnOddNumberOfBytesIsAnError) {
  std::vector<uint8_t> data = DeltaPcm::Encode(Cases()[3].samples, 1);
  data.pop_back();
  std::vector<uint8_t> chunks;
  // The chunk is built by hand so that its size field holds the odd count. PutChunk pads the body
  // to an even length, which leaves the file's structure valid and the byte count as the one thing
  // wrong.
  wavbytes::PutChunk(chunks, "fmt ", wavbytes::FmtBody(DeltaPcm::kFormatTag, 1, 22050, 16));
  wavbytes::PutChunk(chunks, "data", data);
  const std::vector<uint8_t> whole = wavbytes::Riff(chunks);
  std::string error;
  EXPECT_FALSE(WavReader::Parse(whole, "clip", "clip.wav", error));
  EXPECT_NE(error.find("clip.wav: "), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
