/*
 * Runs audio sources in a headless scene and checks the voices they start against a recording
 * backend instead of a sound device. Sources pass their plays to the scene's backend, which notes
 * clip, start time, volume and source for each voice, and advancing the scene moves the clock that
 * decides which voices still sound. A voice stays in the record after it ends or is stopped, so
 * tests that ask what is heard now filter by time, and tests that count starts read the record
 * directly.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "support/TestApp.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The clip holds zero samples, since only its name and length matter here. The sample count is cut
// to a whole number: 0.25 s at 22050 Hz is 5512.5, so 5512.
std::unique_ptr<AudioClip> Silence(const std::string& name, double seconds) {
  return std::make_unique<AudioClip>(name, std::vector<int16_t>(static_cast<size_t>(seconds * 22050)), 22050,
                                     1);
}

// A scene with a few clips and one source, as a game object would carry it.
struct AudioScene {
  // Members are initialised in the order they are declared: the clips and the object need the app,
  // and the source needs the object, so this order must stay.
  testing_support::TestApp app{"audio"};
  AudioClip* music = app.app.GetResources().Add(Silence("music", 8));
  AudioClip* click = app.app.GetResources().Add(Silence("click", 0.05));
  AudioClip* collect = app.app.GetResources().Add(Silence("collect", 0.25));
  AudioClip* win = app.app.GetResources().Add(Silence("win", 1));
  GameObject* object = app.scene().CreateObject("sound");
  AudioSource* source = Add(object, nullptr);

  AudioSource* Add(GameObject* to, AudioClip* clip) {
    auto* added = to->AddComponent<AudioSource>();
    // Playing on awake is on unless switched off, and would add a voice that the test did not ask
    // for.
    added->SetPlayOnAwake(false);
    added->SetClip(clip);
    return added;
  }
  RecordingBackend& Heard() { return *AudioSystem::Of(app.scene()).Recording(); }
  // Names of the voices sounding at the backend's current time, in the order they were started. A
  // clip that sounds twice is listed twice.
  std::vector<std::string> Sounding() {
    std::vector<std::string> names;
    RecordingBackend& heard = Heard();
    for (const PlayedVoice& voice : heard.Played())
      if (voice.SoundingAt(heard.Now())) names.push_back(voice.clip);
    return names;
  }
};

using Names = std::vector<std::string>;

struct VoiceCase {
  const char* name;
  std::function<void(AudioScene&)> act;
  // Compared as a whole list, so the order of starting and any repeats count too.
  Names sounding;
};

class AudioSourceVoices : public testing::TestWithParam<VoiceCase> {};

TEST_P(AudioSourceVoices, SoundAsExpected) {
  AudioScene s;
  // The act stands between two frames, so the check sees what still sounds one frame after it. A
  // case that ends by advancing 0.9 s is judged at about 0.917 s.
  s.app.scene().Frame(kFrame);
  GetParam().act(s);
  s.app.scene().Frame(kFrame);
  EXPECT_EQ(s.Sounding(), GetParam().sounding);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceVoices,
                         testing::Values(VoiceCase{"OneShotsOverlap",
                                                   [](AudioScene& s) {
                                                     // The same clip twice must give two voices; a
                                                     // one-shot does not replace an earlier one.
                                                     s.source->PlayOneShot(s.collect);
                                                     s.source->PlayOneShot(s.collect);
                                                     s.source->PlayOneShot(s.win);
                                                   },
                                                   {"collect", "collect", "win"}},
                                         VoiceCase{"PlayReplacesPlayButNotOneShots",
                                                   [](AudioScene& s) {
                                                     s.source->SetClip(s.music);
                                                     s.source->Play();
                                                     s.source->PlayOneShot(s.win);
                                                     // Changing the clip picks what the next Play starts.
                                                     // That Play ends the music but leaves the one-shot,
                                                     // so win comes first in the list as the older voice.
                                                     s.source->SetClip(s.collect);
                                                     s.source->Play();
                                                   },
                                                   {"win", "collect"}},
                                         VoiceCase{"PlayAgainStartsFromTheBeginning",
                                                   [](AudioScene& s) {
                                                     s.source->SetClip(s.win);
                                                     s.source->Play();
                                                     // The clip lasts 1 s. Without a restart it would
                                                     // have ended 0.5 s into the next wait, while the
                                                     // restarted voice is only about 0.92 s old when
                                                     // checked. A single win also shows that the first
                                                     // voice was cut.
                                                     s.app.scene().Advance(0.5f);
                                                     s.source->Play();
                                                     s.app.scene().Advance(0.9f);
                                                   },
                                                   {"win"}},
                                         VoiceCase{"StopEndsPlayOnly",
                                                   [](AudioScene& s) {
                                                     s.source->SetClip(s.music);
                                                     s.source->Play();
                                                     s.source->PlayOneShot(s.win);
                                                     s.source->Stop();
                                                   },
                                                   {"win"}},
                                         VoiceCase{"OneShotEndsWithItsClip",
                                                   [](AudioScene& s) {
                                                     s.source->PlayOneShot(s.click);
                                                     s.source->PlayOneShot(s.win);
                                                     // The click lasts 0.05 s and is over by now, while
                                                     // win has most of its second left.
                                                     s.app.scene().Advance(0.1f);
                                                   },
                                                   {"win"}},
                                         VoiceCase{"LoopGoesOnPastItsEnd",
                                                   [](AudioScene& s) {
                                                     s.source->SetClip(s.collect);
                                                     s.source->SetLoop(true);
                                                     s.source->Play();
                                                     // Eight times the length of the 0.25 s clip, so only
                                                     // a looping voice can still sound.
                                                     s.app.scene().Advance(2);
                                                   },
                                                   {"collect"}},
                                         VoiceCase{"DisablingSilencesEveryVoice",
                                                   [](AudioScene& s) {
                                                     s.source->SetClip(s.music);
                                                     s.source->Play();
                                                     s.source->PlayOneShot(s.win);
                                                     // Unlike Stop, which spares one-shots, disabling
                                                     // ends both kinds of voice.
                                                     s.source->SetEnabled(false);
                                                   },
                                                   {}},
                                         VoiceCase{"DestroyingTheObjectSilencesIt",
                                                   [](AudioScene& s) {
                                                     s.source->PlayOneShot(s.win);
                                                     // The one second clip would otherwise sound on well
                                                     // past the check.
                                                     Destroy(s.object);
                                                   },
                                                   {}},
                                         VoiceCase{"InactiveSourceIgnoresPlay",
                                                   [](AudioScene& s) {
                                                     // Both ways of playing are tried, and neither may
                                                     // start a voice while the object is inactive.
                                                     s.object->SetActive(false);
                                                     s.source->SetClip(s.win);
                                                     s.source->Play();
                                                     s.source->PlayOneShot(s.collect);
                                                   },
                                                   {}},
                                         VoiceCase{"NoClipPlaysNothing",
                                                   [](AudioScene& s) {
                                                     // The scene's source is made without a clip, so this
                                                     // covers Play with none set, and the next line a
                                                     // one-shot given none.
                                                     s.source->Play();
                                                     s.source->PlayOneShot(nullptr);
                                                   },
                                                   {}},
                                         VoiceCase{"TwoSourcesDoNotStopEachOther",
                                                   [](AudioScene& s) {
                                                     AudioSource* other =
                                                         s.Add(s.app.scene().CreateObject("other"), s.music);
                                                     other->Play();
                                                     s.source->SetClip(s.win);
                                                     s.source->Play();
                                                     // Stop must reach only the voice this source
                                                     // started, so the other source's music goes on.
                                                     s.source->Stop();
                                                   },
                                                   {"music"}}),
                         [](const testing::TestParamInfo<VoiceCase>& test) {
                           return std::string(test.param.name);
                         });

TEST(AudioSource, PlayOnAwakePlaysEachTimeItIsEnabled) {
  AudioScene s;
  GameObject* music = s.app.scene().CreateObject("music");
  // Made inactive before the source is added, so nothing can play before the clip and loop are
  // set. Play on awake is left at its default here, which is on.
  music->SetActive(false);
  AudioSource* source = music->AddComponent<AudioSource>();
  source->SetClip(s.music);
  source->SetLoop(true);
  s.app.scene().Frame(kFrame);
  EXPECT_TRUE(s.Heard().Played().empty());

  music->SetActive(true);
  // No frame runs between the switch and the check, so playing has to start and stop within
  // SetActive itself.
  EXPECT_TRUE(source->IsPlaying());
  music->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  music->SetActive(true);
  // One voice for each activation. The first was silenced but keeps its place in the record, so
  // the second is at index 1.
  ASSERT_EQ(s.Heard().Played().size(), 2u);
  EXPECT_TRUE(s.Heard().Played()[1].loop);
}

TEST(AudioSource, IsPlayingUntilTheClipEnds) {
  AudioScene s;
  s.source->SetClip(s.collect);
  s.source->Play();
  // The clip lasts 0.25 s, so the checks at 0.2 s and 0.3 s fall on either side of its end.
  s.app.scene().Advance(0.2f);
  EXPECT_TRUE(s.source->IsPlaying());
  s.app.scene().Advance(0.1f);
  EXPECT_FALSE(s.source->IsPlaying());
}

// A long headless run: a click every frame under looping music, far more sounds than the record keeps.
TEST(AudioSource, ALongRunKeepsTheSoundingVoicesAndTheNewestOthers) {
  AudioScene s;
  AudioSource* music = s.Add(s.app.scene().CreateObject("music"), s.music);
  music->SetLoop(true);
  music->Play();
  const RecordingBackend& heard = s.Heard();
  size_t most = 0;
  // Five times the kept number makes the record drop old voices repeatedly, not just once.
  constexpr int kClicks = 5 * static_cast<int>(RecordingBackend::kKeptVoices);
  for (int i = 0; i < kClicks; ++i) {
    s.source->PlayOneShot(s.click);
    s.app.scene().Frame(kFrame);
    most = std::max(most, heard.Played().size());
  }
  // The record may grow to twice the kept number before it is trimmed, so its size is bounded but
  // not fixed.
  EXPECT_LE(most, 2 * RecordingBackend::kKeptVoices);
  EXPECT_TRUE(music->IsPlaying());
  // The music is the oldest voice, and would be the first to go if age alone decided. It stays
  // because it still sounds.
  EXPECT_EQ(heard.Played().front().clip, "music");
  // The iterator below steps back by this many voices, so a shorter record must end the test here.
  ASSERT_GE(heard.Played().size(), RecordingBackend::kKeptVoices);
  // The newest voices are all there, in order, up to the last click.
  const auto newest = heard.Played().end() - static_cast<std::ptrdiff_t>(RecordingBackend::kKeptVoices);
  // Each voice is compared with the one after it, so the loop stops one short of the end. A gap of
  // exactly one frame between neighbours shows that no click was dropped.
  for (auto voice = newest; voice + 1 != heard.Played().end(); ++voice) {
    EXPECT_EQ(voice->clip, "click");
    EXPECT_NEAR((voice + 1)->time - voice->time, kFrame, 1e-6);
  }
  // The last click was started just before the last frame, so the clock is one frame past it.
  EXPECT_NEAR(heard.Played().back().time, heard.Now() - kFrame, 1e-6);
}

TEST(AudioSource, VolumeReachesVoicesAlreadySoundingAndLaterOnes) {
  AudioScene s;
  s.source->SetVolume(0.5f);
  s.source->PlayOneShot(s.win);
  // Volumes above 1 are held at 1. The voice is already sounding, so its current volume in the
  // backend must change with the source's.
  s.source->SetVolume(1.7f);
  EXPECT_FLOAT_EQ(s.source->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(s.Heard().Volume(s.Heard().Played()[0].source), 1.0f);
  s.source->SetVolume(0);
  // A one-shot at volume 0 is still started and recorded, not skipped.
  s.source->PlayOneShot(s.collect);

  const auto& played = s.Heard().Played();
  ASSERT_EQ(played.size(), 2u);
  // The record keeps the volume a voice started with, 0.5, whatever the source was set to later.
  // The current volume is asked for by source and has followed down to 0.
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(played[1].volume, 0.0f);
  EXPECT_FLOAT_EQ(s.Heard().Volume(played[0].source), 0.0f);
}

// Plays its clip once now and then every `interval` seconds of game time, as a finish sequence does.
class Ticker : public Component {
  ENGINE_COMPONENT(Ticker)

 public:
  AudioClip* clip = nullptr;
  float interval = 0.1f;
  int count = 3;

  void OnBegin() override { StartRoutine(Tick()); }

 private:
  // Needs an AudioSource on the same object. The wait also follows the last play, which only
  // delays the routine's end.
  Routine Tick() {
    for (int i = 0; i < count; ++i) {
      GetComponent<AudioSource>()->PlayOneShot(clip);
      co_await WaitSeconds(interval);
    }
  }
};

TEST(AudioSource, RecordsWhenEachVoiceStartedThroughTheFrames) {
  AudioScene s;
  Ticker* ticker = s.object->AddComponent<Ticker>();
  // Set before the first frame runs, because OnBegin starts the routine and its first play uses
  // the clip at once.
  ticker->clip = s.collect;
  s.app.scene().Advance(1);

  const auto& played = s.Heard().Played();
  ASSERT_EQ(played.size(), 3u);
  // The first play happens within the first frame, when the clock already stands at one frame.
  EXPECT_NEAR(played[0].time, kFrame, 1e-6);
  // A wait ends on a frame, not between two, so a gap may differ from 0.1 s by up to a frame.
  for (size_t i = 1; i < played.size(); ++i)
    EXPECT_NEAR(played[i].time - played[i - 1].time, 0.1, kFrame + 1e-6);
  for (const PlayedVoice& voice : played) {
    EXPECT_EQ(voice.source, played[0].source);
    EXPECT_EQ(voice.kind, VoiceKind::OneShot);
    // Cutting 5512.5 samples to 5512 makes the clip half a sample short, hence a tolerance of one
    // sample.
    EXPECT_NEAR(voice.length, 0.25, 1.0 / 22050);
  }
}

TEST(AudioSource, CloneCopiesTheSettingsAndPlaysOnItsOwn) {
  AudioScene s;
  // The blueprint is built outside any scene and then handed to the resources, which own it from
  // there on.
  std::unique_ptr<GameObject> blueprint = GameObject::CreateDetached("speaker");
  AudioSource* original = blueprint->AddComponent<AudioSource>();
  original->SetClip(s.music);
  original->SetVolume(0.25f);
  original->SetLoop(true);
  GameObject* templ = s.app.app.GetResources().AddTemplate(std::move(blueprint));

  GameObject* copy = Instantiate(*templ);
  s.app.scene().Frame(kFrame);
  AudioSource* cloned = copy->GetComponent<AudioSource>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->Clip(), s.music);
  EXPECT_TRUE(cloned->IsPlaying());
  // Only the copy may play. A second voice would mean that the template had sounded as well.
  ASSERT_EQ(s.Heard().Played().size(), 1u);
  // The copied volume must be in place before playing on awake starts the voice, as this is the
  // volume it started with.
  EXPECT_FLOAT_EQ(s.Heard().Played()[0].volume, 0.25f);
}

}  // namespace
}  // namespace engine
