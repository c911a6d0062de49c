/*
 * Decodes a real Ogg Vorbis file, then damaged variants of its bytes, and checks the clip or the
 * error that comes back. The fixture reads the shipped click sound into memory once per test;
 * ReadFile is tested on the file itself and Parse on altered copies of the bytes. Fixture tests
 * are skipped when the source folder is not known, while the missing-file test needs no such file
 * and runs regardless.
 */
#include "engine/audio/OggReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/ClipFile.h"
#include "engine/audio/WavBytes.h"

namespace engine {
namespace {

// The shipped click sound: a small, whole Ogg Vorbis file.
std::filesystem::path ClickFile() {
  // Without the variable the path is empty, which SetUp takes as the sign to skip.
  const char* source = std::getenv("HEADSTART_SOURCE_DIR");
  return source ? std::filesystem::path(source) / "assets" / "sounds" / "click.ogg" : std::filesystem::path();
}

class OggReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests can rely
    // on click being filled.
    if (ClickFile().empty()) GTEST_SKIP() << "HEADSTART_SOURCE_DIR is not set";
    std::string error;
    ASSERT_TRUE(ReadClipFile(ClickFile().string(), click, error)) << error;
  }
  std::vector<uint8_t> click;
};

TEST_F(OggReaderTest, ReadsAFileIntoSixteenBitSamples) {
  std::string error;
  std::unique_ptr<AudioClip> clip = OggReader::ReadFile(ClickFile().string(), error);
  ASSERT_TRUE(clip) << error;
  // The clip is named after the file without its folder and extension.
  EXPECT_EQ(clip->Name(), "click");
  EXPECT_EQ(clip->SampleRate(), 22050);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->FrameCount(), 1103);
  EXPECT_TRUE(error.empty());
}

// Bytes that are no whole Ogg Vorbis stream give no clip and an error naming the file, never a crash.
TEST_F(OggReaderTest, DamagedBytesGiveNoClipAndAnErrorNamingTheFile) {
  // Copies the first size bytes; size must not exceed click.size().
  auto cut = [&](size_t size) { return std::vector<uint8_t>(click.begin(), click.begin() + size); };
  std::vector<uint8_t> scrambled = click;
  // Changes every third byte from offset 60 on and keeps the length, so the opening "OggS" stays
  // intact and the damage must be noticed further in. Byte 60 becomes 60 * 131 = 7860, cut to 8
  // bits: 180.
  for (size_t i = 60; i < scrambled.size(); i += 3) scrambled[i] = static_cast<uint8_t>(i * 131);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* fault;
  } cases[] = {
      {"Empty", {}, "not an Ogg Vorbis file"},
      {"MagicOnly", {'O', 'g', 'g', 'S'}, "truncated"},
      {"FirstPageCut", cut(40), "truncated"},
      {"HalfTheFile", cut(click.size() / 2), "truncated"},
      {"LastByteMissing", cut(click.size() - 1), "truncated"},
      {"Scrambled", scrambled, ""},
      {"AWavFile", wavbytes::File(1, 22050, 16, std::vector<uint8_t>(64, 0)), "not an Ogg Vorbis file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(OggReader::Parse(c.bytes, "click", "click.ogg", error));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the file name.
    EXPECT_EQ(error.rfind("click.ogg: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

TEST(OggReader, AMissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(OggReader::ReadFile(testing::TempDir() + "no-such-sound.ogg", error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
