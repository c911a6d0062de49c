/*
 * Checks which clips the sound manager plays, when it plays them and how loud. SoundScene
 * registers settings and clips, wires up the manager and starts it, and a recording backend notes
 * each voice instead of the tests having to listen. Tests call a method on the manager, step the
 * scene and read the recorded voices or the volumes of the two sources. The settings must be
 * registered before the manager starts, because that is when it reads its volumes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "game/audio/SoundManager.h"
#include "game/core/MainData.h"
#include "game/core/Preferences.h"
#include "support/Fields.h"
#include "support/TestApp.h"

namespace {

using engine::PlayedVoice;
using testing_support::SetFields;
using Clips = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60;

// The settings asset, a music player and the sound manager with its effects source and every clip.
struct SoundScene {
  // Volumes are given in percent, as the settings hold them: 40 becomes 0.4 on the source.
  explicit SoundScene(const std::string& name, float vfxVolume = 100, float musicVolume = 100) : app(name) {
    auto settings = std::make_unique<MainData>();
    SetFields(*settings, {{"_vfxVolume", vfxVolume}, {"_musicVolume", musicVolume}});
    settings->SetName("MainData");
    app.app.GetResources().Add(std::move(settings))->Init();
    // A clip is 22050 samples at 22050 samples a second, so it lasts one second. That is long
    // enough for voices to be still sounding a frame after they start.
    for (const char* clip :
         {"hit1", "hit2", "hit3", "collect", "fall", "scream", "jumpScream", "jump", "win", "lose"})
      names.Add(clip, app.app.GetResources().Add(
                          std::make_unique<engine::AudioClip>(clip, std::vector<int16_t>(22050), 22050, 1)));
    music = app.scene().CreateObject("music")->AddComponent<engine::AudioSource>();
    music->SetPlayOnAwake(false);
    names.Add("music", music);
    engine::GameObject* holder = app.scene().CreateObject("sound");
    // The holder stays inactive while the components are added and the fields filled. Activated
    // earlier, the manager could start up without its clips and music source.
    holder->SetActive(false);
    // No field passes this source to the manager. It sits on the same object, and that is how the
    // two belong together.
    vfx = holder->AddComponent<engine::AudioSource>();
    vfx->SetPlayOnAwake(false);
    manager = holder->AddComponent<SoundManager>();
    // A value starting with @ is looked up in `names`, so the clips and the music player have to
    // be registered under those names before this call.
    SetFields(*manager,
              {{"_damage", {"@hit1", "@hit2", "@hit3"}},
               {"_collect", "@collect"},
               {"_fall", "@fall"},
               {"_scream", "@scream"},
               {"_jumpScream", "@jumpScream"},
               {"_jump", "@jump"},
               {"_win", "@win"},
               {"_lose", "@lose"},
               {"_music", "@music"}},
              &names);
    holder->SetActive(true);
    app.scene().Frame(kFrame);
  }
  // The test app's audio system must run on the recording backend, as the pointer is used without
  // a check.
  engine::RecordingBackend& Heard() { return *engine::AudioSystem::Of(app.scene()).Recording(); }
  // Clip names in the order in which the voices were started, repeats included.
  Clips Played() {
    Clips played;
    for (const PlayedVoice& voice : Heard().Played()) played.push_back(voice.clip);
    return played;
  }

  testing_support::TestApp app;
  // Maps names to objects owned by the app. Like the pointers below, it is of use only as long as
  // `app` lives.
  testing_support::Names names;
  engine::AudioSource* music;
  engine::AudioSource* vfx;
  SoundManager* manager;
};

// `act` calls the manager and `played` lists the clips expected one frame later.
struct EffectCase {
  const char* name;
  std::function<void(SoundManager&)> act;
  Clips played;
  friend void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.name; }
};

class SoundManagerEffects : public testing::TestWithParam<EffectCase> {};

// A voice that is a one-shot and still sounds after the frame has not been cut off by the next
// one. Playing the effects by swapping the source's clip would fail this.
TEST_P(SoundManagerEffects, PlayOnceOverEachOtherOnTheEffectsSource) {
  SoundScene s(std::string("sound-") + GetParam().name);
  GetParam().act(*s.manager);
  s.app.scene().Frame(kFrame);
  EXPECT_EQ(s.Played(), GetParam().played);
  const double now = s.Heard().Now();
  for (const PlayedVoice& voice : s.Heard().Played()) {
    EXPECT_EQ(voice.kind, engine::VoiceKind::OneShot);
    EXPECT_TRUE(voice.SoundingAt(now)) << voice.clip;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundManagerEffects,
    testing::Values(EffectCase{"Collect", [](SoundManager& m) { m.Collect(); }, {"collect"}},
                    EffectCase{"CollectTwice",
                               [](SoundManager& m) {
                                 // Two calls in the same frame must give two voices, not one that
                                 // is restarted or merged.
                                 m.Collect();
                                 m.Collect();
                               },
                               {"collect", "collect"}},
                    EffectCase{"JumpPlate",
                               [](SoundManager& m) {
                                 m.Jump();
                                 m.JumpScream();
                               },
                               {"jump", "jumpScream"}},
                    EffectCase{"WinOverCollect",
                               [](SoundManager& m) {
                                 m.Collect();
                                 m.Win();
                               },
                               {"collect", "win"}},
                    EffectCase{"LoseAndFall",
                               [](SoundManager& m) {
                                 // The table looks one frame ahead, about 0.017 s. Of the fall
                                 // only the scream is heard by then, as the landing is due after
                                 // 0.5 s.
                                 m.Lose();
                                 m.Fall(0.5f);
                               },
                               {"lose", "scream"}}),
    [](const auto& test) { return test.param.name; });

TEST(SoundManagerTest, VolumesComeFromTheSettingsAtStartOnly) {
  SoundScene s("sound-volumes", 40, 0);
  EXPECT_FLOAT_EQ(s.vfx->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(s.music->Volume(), 0.0f);
  // Changes the live settings after the manager has started. A manager that read them again during
  // the next second would go to 1.
  SetFields(*MainData::Default(), {{"_vfxVolume", 100}, {"_musicVolume", 100}});
  s.app.scene().Advance(1);
  EXPECT_FLOAT_EQ(s.vfx->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(s.music->Volume(), 0.0f);
  s.manager->Win();
  s.app.scene().Frame(kFrame);
  // The volume of the source also has to reach the voice it plays.
  EXPECT_FLOAT_EQ(s.Heard().Played().back().volume, 0.4f);
}

// The player's switches silence a source at once and give it back the settings' volume of the start.
TEST(SoundManagerTest, TheSwitchesMuteAtOnceAndRestoreTheStartVolumes) {
  SoundScene s("sound-switches", 40, 50);
  EXPECT_TRUE(Preferences::IsOn(Preferences::Switch::Music));  // a fresh store: every switch on
  EXPECT_FLOAT_EQ(s.music->Volume(), 0.5f);
  Preferences::Set(Preferences::Switch::Music, false);
  // No frame passes between the switch and this check, so the change has to act directly on the
  // source. The effects source keeps its 0.4.
  EXPECT_FLOAT_EQ(s.music->Volume(), 0);
  EXPECT_FLOAT_EQ(s.vfx->Volume(), 0.4f);
  // The settings change while the music is muted. Switching on again must bring back 0.5 and 0.4,
  // the values of the start, and not the new 100 percent.
  SetFields(*MainData::Default(), {{"_vfxVolume", 100}, {"_musicVolume", 100}});
  Preferences::Set(Preferences::Switch::Effects, false);
  EXPECT_FLOAT_EQ(s.vfx->Volume(), 0);
  // Muting does not suppress the effect: the voice is still recorded, with volume 0.
  s.manager->Win();
  s.app.scene().Frame(kFrame);
  EXPECT_FLOAT_EQ(s.Heard().Played().back().volume, 0);
  Preferences::Set(Preferences::Switch::Music, true);
  Preferences::Set(Preferences::Switch::Effects, true);
  EXPECT_FLOAT_EQ(s.music->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(s.vfx->Volume(), 0.4f);
}

// Builds its scene by hand, since SoundScene would start the manager before the switch could be
// stored. Clips and a music player are not needed here.
TEST(SoundManagerTest, AStoredSwitchSilencesItsSourceFromTheStart) {
  testing_support::TestApp app("sound-switch-start");
  Preferences::Set(Preferences::Switch::Effects, false);
  auto settings = std::make_unique<MainData>();
  SetFields(*settings, {{"_vfxVolume", 40}, {"_musicVolume", 50}});
  settings->SetName("MainData");
  app.app.GetResources().Add(std::move(settings))->Init();
  engine::GameObject* holder = app.scene().CreateObject("sound");
  auto* vfx = holder->AddComponent<engine::AudioSource>();
  holder->AddComponent<SoundManager>();
  app.scene().Frame(kFrame);
  EXPECT_FLOAT_EQ(vfx->Volume(), 0);
  // The source began at 0, yet it goes to 0.4. The volume from the settings must therefore be kept
  // apart from the muted one.
  Preferences::Set(Preferences::Switch::Effects, true);
  EXPECT_FLOAT_EQ(vfx->Volume(), 0.4f);
}

// Two falls overlap, and the second must not replace the wait of the first. The landings come at
// 0.5 s and 1.0 s.
TEST(SoundManagerTest, FallScreamsAtOnceAndLandsAfterTheFallTime) {
  SoundScene s("sound-fall");
  s.manager->Fall(0.5f);
  s.manager->Fall(1.0f);
  // No frame has passed since the calls, so this is the time at which both screams have to start.
  const double start = s.Heard().Now();
  s.app.scene().Advance(2);
  const auto& played = s.Heard().Played();
  ASSERT_EQ(s.Played(), (Clips{"scream", "scream", "fall", "fall"}));
  EXPECT_NEAR(played[0].time, start, 1e-9);
  EXPECT_NEAR(played[1].time, start, 1e-9);
  // A wait ends on a frame and not in between, so the landing may be up to one frame off.
  EXPECT_NEAR(played[2].time - start, 0.5, kFrame + 1e-6);
  EXPECT_NEAR(played[3].time - start, 1.0, kFrame + 1e-6);
}

TEST(SoundManagerTest, FallWaitsInGameTime) {
  SoundScene s("sound-fall-paused");
  s.manager->Fall(0.5f);
  engine::Time::SetTimeScale(0);
  // Two seconds of frames pass with game time at a stop, four times the wait, and the landing must
  // still be held back. Afterwards 0.6 s is enough to cover the full 0.5 s.
  s.app.scene().Advance(2);
  EXPECT_EQ(s.Played(), (Clips{"scream"}));
  engine::Time::SetTimeScale(1);
  s.app.scene().Advance(0.6f);
  EXPECT_EQ(s.Played(), (Clips{"scream", "fall"}));
}

// With an even choice among three clips, the chance that one is missing after 60 draws is about 3
// * (2/3)^60, less than one in a billion, so the test does not fail by bad luck. All 60 calls fall
// in one frame, and none of them may be dropped.
TEST(SoundManagerTest, DamageChoosesEveryHitSoundAtRandom) {
  SoundScene s("sound-damage");
  for (int i = 0; i < 60; ++i) s.manager->Damage();
  s.app.scene().Frame(kFrame);
  Clips played = s.Played();
  EXPECT_EQ(played.size(), 60u);
  EXPECT_EQ(std::set<std::string>(played.begin(), played.end()),
            (std::set<std::string>{"hit1", "hit2", "hit3"}));
}

TEST(SoundManagerTest, DefaultIsTheLiveInstance) {
  SoundScene s("sound-default");
  EXPECT_EQ(SoundManager::Default(), s.manager);
}

}  // namespace
