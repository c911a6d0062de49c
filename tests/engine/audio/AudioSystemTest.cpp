/*
 * Checks how sound behaves as seen from a scene: which backend is in use, what a pause does to
 * voices, and how a name becomes a clip. The pause test reads from the recording backend what is
 * heard as the scene's clock advances, while two tests call OpenDevice, one of them with a device
 * name that must fail. The loader tests write small files under the test app's folder and load
 * them through Resources, with a next loader that writes down the names handed to it. The tests
 * that use the game's own Ogg files are skipped unless HEADSTART_SOURCE_DIR is set.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/WavWriter.h"
#include "engine/audio/WaveOutput.h"
#include "support/TestApp.h"

namespace engine {
namespace {

TEST(AudioSystem, RecordsUntilTheAppChoosesABackend) {
  testing_support::TestApp app("audio-system");
  EXPECT_NE(AudioSystem::Of(app.scene()).Recording(), nullptr);
}

TEST(AudioSystem, WithoutADeviceTheGameGoesOnSilentWithOneLogLine) {
  // The returned path is not needed here: the call is made for its effect, and it comes before a
  // device is asked for.
  WaveOutputPath();
  testing_support::TestApp app("audio-system");
  AudioClip clip("beep", std::vector<int16_t>(2205, 1000), 22050, 1);
  LogCapture log;

  AudioSystem& audio = AudioSystem::Of(app.scene());
  EXPECT_FALSE(audio.OpenDevice("no such sound card"));
  // The whole list is compared, so a second line or a changed wording fails as well as a missing
  // one.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "audio: cannot open the sound device \"no such sound card\", running silent"}));
  // A failed open does not fall back to the recording backend: from here on there is nothing to
  // ask about what was played.
  EXPECT_EQ(audio.Recording(), nullptr);

  AudioSource* source = app.scene().CreateObject("sound")->AddComponent<AudioSource>();
  source->SetClip(&clip);
  // Both ways of playing must be harmless without a device. The clip lasts 2205 / 22050 = 0.1 s,
  // and after that much scene time the source must not claim to be playing.
  source->Play();
  source->PlayOneShot(&clip);
  app.scene().Advance(0.1f);
  EXPECT_FALSE(source->IsPlaying());
  // Still the one line from OpenDevice: playing while silent must not add a line per sound.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(AudioSystem, OpensTheDeviceWhenThereIsOne) {
  WaveOutputPath();
  testing_support::TestApp app("audio-system");
  // One second of sound, so a single frame of 1/60 s leaves it far from its end.
  AudioClip clip("beep", std::vector<int16_t>(22050, 1000), 22050, 1);
  LogCapture log;
  AudioSystem& audio = AudioSystem::Of(app.scene());
  ASSERT_TRUE(audio.OpenDevice());
  EXPECT_TRUE(log.Lines().empty());

  AudioSource* source = app.scene().CreateObject("sound")->AddComponent<AudioSource>();
  source->SetClip(&clip);
  source->Play();
  app.scene().Frame(1.0f / 60);
  EXPECT_TRUE(source->IsPlaying());
}

// A second of clip, held for half a second by a pause: it ends half a second later, silent while held; what
// is played during the pause is heard at once.
TEST(AudioSystem, APauseHoldsWhatSoundsAndItEndsThatMuchLater) {
  testing_support::TestApp app("audio-system");
  AudioClip clip("beep", std::vector<int16_t>(22050, 1000), 22050, 1);
  AudioSystem& audio = AudioSystem::Of(app.scene());
  AudioSource* music = app.scene().CreateObject("music")->AddComponent<AudioSource>();
  AudioSource* click = app.scene().CreateObject("click")->AddComponent<AudioSource>();
  music->SetClip(&clip);
  click->SetClip(&clip);
  music->Play();
  app.scene().Advance(0.5f);
  audio.SetPaused(true);
  // Pausing twice counts as one pause: the single SetPaused(false) below must undo both calls.
  audio.SetPaused(true);
  click->Play();
  app.scene().Advance(0.5f);
  // Voices are listed in the order they were played: index 0 is the music, index 1 the click.
  const std::vector<PlayedVoice>& voices = audio.Recording()->Played();
  ASSERT_EQ(voices.size(), 2u);
  // The clock stands at 1.0 s here. The music has sounded for 0.5 s and is held; the click began
  // at 0.5 s and is halfway through.
  const double now = audio.Recording()->Now();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FALSE(voices[0].HeardAt(now));
  EXPECT_TRUE(voices[1].HeardAt(now)) << "a sound played during the pause is held back";
  audio.SetPaused(false);
  EXPECT_FALSE(audio.Paused());
  // The music has now sounded for 0.5 + 0.4 = 0.9 s of its one second, so it must be heard again.
  // Had the clock gone on counting during the pause, it would have ended at 1.0 s.
  app.scene().Advance(0.4f);
  EXPECT_TRUE(voices[0].HeardAt(audio.Recording()->Now()));
  // 0.9 + 0.2 = 1.1 s of sounding time, past the end of the clip.
  app.scene().Advance(0.2f);
  EXPECT_FALSE(music->IsPlaying()) << "half a second before the pause and half after it";
}

// Gives each test a sounds folder with one whole file, hit.wav, and one cut short, broken.wav, and
// sets a loader chain whose last link records what it is asked for.
class AudioClipLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder has to exist before the files are written, since an ofstream does not create it.
    std::filesystem::create_directories(app.folder / "assets" / "sounds");
    AudioClip hit("hit", {0, 1200, -1200, 0}, 11025, 1);
    std::string error;
    ASSERT_TRUE(WavWriter::WriteFile((sounds() / "hit.wav").string(), hit, error)) << error;
    std::vector<uint8_t> broken = WavWriter::Encode(hit);
    // With the usual 44-byte PCM header, 46 bytes leave one 16-bit sample of the four that the
    // data chunk announces.
    broken.resize(46);  // the samples cut off
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test reads it.
    std::ofstream(sounds() / "broken.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(broken.data()), static_cast<std::streamsize>(broken.size()));
    // The next loader returns false, so a name that gets this far is noted in passedOn and still
    // yields no clip.
    resources().SetLoader(
        AudioClipLoader::Chain(app.folder / "assets", [this](Resources&, std::string_view name) {
          passedOn.emplace_back(name);
          return false;
        }));
  }
  std::filesystem::path sounds() const { return app.folder / "assets" / "sounds"; }
  Resources& resources() { return app.app.GetResources(); }

  testing_support::TestApp app{"clip-loader"};
  std::vector<std::string> passedOn;
};

TEST_F(AudioClipLoaderTest, LoadsAClipByNameOnce) {
  AudioClip* hit = resources().Load<AudioClip>("hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Name(), "hit");
  EXPECT_EQ(hit->SampleRate(), 11025);
  EXPECT_EQ(hit->Samples(), (std::vector<int16_t>{0, 1200, -1200, 0}));
  // The same pointer comes back: a second load hands out the clip already held instead of decoding
  // the file again.
  EXPECT_EQ(resources().Load<AudioClip>("hit"), hit);
  EXPECT_TRUE(passedOn.empty());
}

// A name with no sound file is not an error for the clip loader, which passes it on without
// logging, as another loader may know it.
TEST_F(AudioClipLoaderTest, OtherNamesGoToTheNextLoader) {
  LogCapture log;
  EXPECT_EQ(resources().Load<AudioClip>("MainData"), nullptr);
  EXPECT_EQ(passedOn, std::vector<std::string>{"MainData"});
  EXPECT_TRUE(log.Lines().empty());
}

// A clip's name is a file under sounds/: no name reaches a sound outside it, even where one lies.
TEST_F(AudioClipLoaderTest, NamesThatLeaveTheSoundsFolderFindNothing) {
  // These copies make the escape real: from sounds/, "../outside" leads to the first and
  // "../../outside" to the second, so a loader that simply joined the paths would find a clip.
  // "./hit" and "a/../hit" are refused too, although they would resolve to a file inside the
  // folder.
  std::filesystem::copy_file(sounds() / "hit.wav", app.folder / "assets" / "outside.wav");
  std::filesystem::copy_file(sounds() / "hit.wav", app.folder / "outside.wav");
  const std::string absolute = (app.folder / "outside").string();
  for (const std::string& name : {std::string("../outside"), std::string("../../outside"), absolute,
                                  std::string("./hit"), std::string("a/../hit"), std::string("")}) {
    EXPECT_EQ(resources().Load<AudioClip>(name), nullptr) << name;
    // Asks the loader directly as well, so the refusal does not depend on going through Resources.
    EXPECT_FALSE(AudioClipLoader::Load(resources(), app.folder / "assets", name)) << name;
  }
  EXPECT_TRUE(resources().Assets().empty());
  // Unlike an unknown name, a refused one stops here and is not offered to the next loader.
  EXPECT_TRUE(passedOn.empty());
}

TEST_F(AudioClipLoaderTest, DamagedFileGivesNoClipAndOneErrorNamingIt) {
  LogCapture log;
  EXPECT_EQ(resources().Load<AudioClip>("broken"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("broken.wav: truncated"), std::string::npos) << log.Lines()[0].text;
}

// The game ships Ogg Vorbis: where both are there, the .ogg is the clip; a damaged one is one error.
TEST_F(AudioClipLoaderTest, AnOggFileComesBeforeAWavOfTheSameName) {
  const char* source = std::getenv("HEADSTART_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "HEADSTART_SOURCE_DIR is not set";
  const std::filesystem::path click = std::filesystem::path(source) / "assets" / "sounds" / "click.ogg";
  std::filesystem::copy_file(click, sounds() / "hit.ogg");
  // WAV bytes under an .ogg name: the extension picks the decoder, which must then refuse the
  // content.
  std::filesystem::copy_file(sounds() / "broken.wav", sounds() / "cut.ogg");
  LogCapture log;
  AudioClip* hit = resources().Load<AudioClip>("hit");
  ASSERT_NE(hit, nullptr);
  // These numbers tell the two files apart: hit.wav has 4 frames at 11025 Hz, click.ogg 1103 at
  // 22050 Hz.
  EXPECT_EQ(hit->SampleRate(), 22050);
  EXPECT_EQ(hit->FrameCount(), 1103);
  EXPECT_EQ(resources().Load<AudioClip>("cut"), nullptr);
  // The one line belongs to "cut", so choosing hit.ogg over hit.wav went by without a message.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("cut.ogg: not an Ogg Vorbis file"), std::string::npos)
      << log.Lines()[0].text;
}

// The committed sounds: each one is an Ogg Vorbis file (no WAV left beside it) that decodes to the length and
// rate soundgen made it with, so a re-encode that cuts or pads a sound fails here.
TEST(GameSounds, EachDecodesFromOggToItsLengthAndRate) {
  const char* source = std::getenv("HEADSTART_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "HEADSTART_SOURCE_DIR is not set";
  const std::filesystem::path assets = std::filesystem::path(source) / "assets";
  struct Sound {
    const char* name;
    int frames;
  };
  // Lengths are in frames at 22050 Hz: "fall" is 11025 / 22050 = 0.5 s and "music" 282240 / 22050
  // = 12.8 s. A sound that is made anew with another length needs its number changed here.
  const Sound sounds[] = {{"click", 1103},        {"collect", 5072}, {"damage1", 6174}, {"damage2", 6174},
                          {"damage3", 6174},      {"fall", 11025},   {"scream", 24255}, {"jump", 8820},
                          {"jump_scream", 13230}, {"win", 23815},    {"lose", 31532},   {"music", 282240}};
  testing_support::TestApp app("game-sounds");
  app.app.GetResources().SetLoader(AudioClipLoader::Chain(assets));
  for (const Sound& sound : sounds) {
    SCOPED_TRACE(sound.name);
    EXPECT_TRUE(std::filesystem::is_regular_file(assets / "sounds" / (std::string(sound.name) + ".ogg")));
    // The .ogg is chosen over a .wav of the same name, so a leftover .wav would go unnoticed when
    // loading.
    EXPECT_FALSE(std::filesystem::exists(assets / "sounds" / (std::string(sound.name) + ".wav")));
    AudioClip* clip = app.app.GetResources().Load<AudioClip>(sound.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->FrameCount(), sound.frames);
    // Measures the distance from lowest to highest sample, so a constant offset does not pass for
    // sound. The subtraction is done in int and cannot overflow 16 bits.
    const auto [low, high] = std::minmax_element(clip->Samples().begin(), clip->Samples().end());
    EXPECT_GT(*high - *low, 8000) << "nearly silent";
  }
}

}  // namespace
}  // namespace engine
