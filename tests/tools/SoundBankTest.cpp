#include "tools/soundgen/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/OggReader.h"

namespace {

double Rms(const std::vector<int16_t>& samples, const std::vector<int16_t>* minus = nullptr) {
  double sum = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double value = samples[i] - (minus ? (*minus)[i] : 0);
    sum += value * value;
  }
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

// The browser build plays the sound bank's own samples, the desktop their Ogg Vorbis encoding under
// assets/sounds: the same sounds by name, length and rate, the encoding's error well under the sound and the
// loudness the same, so a change to the synth without the sounds made again fails here.
TEST(SoundBank, TheShippedSeedMakesTheShippedSounds) {
  const char* source = std::getenv("HEADSTART_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "HEADSTART_SOURCE_DIR is not set";
  const std::filesystem::path sounds = std::filesystem::path(source) / "assets" / "sounds";
  std::set<std::string> shipped, made;
  for (const auto& entry : std::filesystem::directory_iterator(sounds))
    if (entry.path().extension() == ".ogg") shipped.insert(entry.path().stem().string());
  for (const auto& clip : soundgen::MakeSounds(soundgen::kShippedSeed)) {
    SCOPED_TRACE(clip->Name());
    made.insert(clip->Name());
    std::string error;
    const auto ogg = engine::OggReader::ReadFile((sounds / (clip->Name() + ".ogg")).string(), error);
    ASSERT_NE(ogg, nullptr) << error;
    EXPECT_EQ(ogg->SampleRate(), clip->SampleRate());
    EXPECT_EQ(ogg->Channels(), clip->Channels());
    ASSERT_EQ(ogg->Samples().size(), clip->Samples().size());
    const double level = Rms(clip->Samples());
    const double loudness = 20 * std::log10(Rms(ogg->Samples()) / level);
    const double encodingError = 20 * std::log10(Rms(ogg->Samples(), &clip->Samples()) / level);
    EXPECT_NEAR(loudness, 0, 0.1);  // within 0.07 dB at quality 3
    EXPECT_LT(encodingError, -15);  // -21 to -32 dB at quality 3
  }
  EXPECT_EQ(made, shipped);
}

}  // namespace
