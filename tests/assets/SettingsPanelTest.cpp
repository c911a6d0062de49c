/*
 * Drives the settings panel by taps and checks each switch in the places its effect shows: the
 * knob's position, the sound manager's volumes, the saved preference and the volume of the voices
 * in the recording audio backend. A session runs the game over a save folder, and a second session
 * over the same folder stands for a restart. The singletons reached through Default() are read
 * while a session is alive.
 */
#include <gtest/gtest.h>

#include "assets/FirstMinute.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/services/Store.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/MainData.h"
#include "game/core/Preferences.h"
#include "game/ui/Panel.h"

namespace {

using first_minute::Folder;
using first_minute::Session;
using State = UIManager::State;

constexpr const char* kSettingsButton = "Screens/ScreenStart/Content/SettingsButton";
constexpr const char* kPanel = "Screens/PanelSettings";
constexpr const char* kCard = "Screens/PanelSettings/Content/Card/";

// Builds a switch's path from its short name: "Music" gives
// "Screens/PanelSettings/Content/Card/MusicSwitch". KnobRight appends the knob's path to it.
std::string Row(const char* which) {
  return std::string(kCard) + which + "Switch";
}

// The volume the backend plays a clip's voices at now.
float HeardVolume(Session& s, const std::string& clip) {
  engine::RecordingBackend& heard = *engine::AudioSystem::Of(s.app.GetScene()).Recording();
  for (const engine::PlayedVoice& voice : heard.Played())
    if (voice.clip == clip) return heard.Volume(voice.source);
  // The first voice of the clip decides the answer above. With none there, the failure is recorded
  // but does not stop the test, so a value is still needed, and -1 cannot be mistaken for a muted
  // voice's 0.
  ADD_FAILURE() << "no voice of " << clip;
  return -1;
}

// Whether the switch's knob sits on the right (on) side of its track.
bool KnobRight(Session& s, const char* which) {
  return s.Get<engine::UIRect>(Row(which) + "/Track/Knob")->AnchoredPosition().x > 0;
}

TEST(SettingsPanel, OpensFromTheStartScreenAndItsSwitchesMuteAtOnceAndStayOffAfterAReload) {
  const Folder folder("settings");
  {
    Session s(folder.path);
    const MainData& settings = *MainData::Default();
    ASSERT_FLOAT_EQ(SoundManager::Default()->MusicVolume(), settings.MusicVolume());
    EXPECT_EQ(s.Get<Panel>(kPanel)->CurState(), Panel::State::Closed);
    s.Tap(kSettingsButton);
    ASSERT_EQ(s.Get<Panel>(kPanel)->CurState(), Panel::State::Opened);
    EXPECT_TRUE(KnobRight(s, "Music"));

    s.Tap(Row("Music"));
    // A second store reads the folder while the game is still running, so only what has already
    // been written out counts. The fallback of 1 tells a missing key from a saved 0.
    EXPECT_EQ(engine::Store(folder.path).Get(Preferences::PREFS_KEY_MUSIC, 1), 0);  // saved at once
    EXPECT_FLOAT_EQ(SoundManager::Default()->MusicVolume(), 0);
    EXPECT_FLOAT_EQ(HeardVolume(s, "music"), 0);
    EXPECT_FALSE(KnobRight(s, "Music"));
    // Each switch acts on its own sound: with the music off, the effects keep their volume from
    // the settings.
    EXPECT_FLOAT_EQ(SoundManager::Default()->EffectsVolume(), settings.VfxVolume());

    s.Tap(Row("Effects"));
    s.Tap(Row("Vibration"));
    EXPECT_FLOAT_EQ(SoundManager::Default()->EffectsVolume(), 0);
    EXPECT_FALSE(Preferences::IsOn(Preferences::Switch::Vibration));
    // The panel's shade keeps the taps from the start button behind it.
    s.TapStart();
    EXPECT_EQ(UIManager::Default()->CurState(), State::Start);
    s.Tap(std::string(kCard) + "DoneButton");
    EXPECT_EQ(s.Get<Panel>(kPanel)->CurState(), Panel::State::Closed);
    s.Seconds(1.5f);
    s.TapStart();
    EXPECT_EQ(UIManager::Default()->CurState(), State::Play);
  }
  // The first session has ended with the block above, so the switches' state can only come from
  // the save folder. The volumes are checked before the panel is opened, because the saved choice
  // must hold without it.
  Session again(folder.path);
  EXPECT_FLOAT_EQ(SoundManager::Default()->MusicVolume(), 0);
  EXPECT_FLOAT_EQ(SoundManager::Default()->EffectsVolume(), 0);
  again.Tap(kSettingsButton);
  EXPECT_FALSE(KnobRight(again, "Music"));
  EXPECT_FALSE(KnobRight(again, "Effects"));
  EXPECT_FALSE(KnobRight(again, "Vibration"));
  // Back on: the settings' volumes again, not louder.
  again.Tap(Row("Music"));
  EXPECT_TRUE(KnobRight(again, "Music"));
  EXPECT_FLOAT_EQ(SoundManager::Default()->MusicVolume(), MainData::Default()->MusicVolume());
  EXPECT_FLOAT_EQ(HeardVolume(again, "music"), MainData::Default()->MusicVolume());
}

// A tap on a switch clicks only when the effects are on after it: the click is heard switching them on,
// not switching them off.
TEST(SettingsPanel, TheEffectsSwitchAlsoSilencesTheButtonsClick) {
  const Folder folder("settings-click");
  Session s(folder.path);
  s.Tap(kSettingsButton);
  engine::RecordingBackend& heard = *engine::AudioSystem::Of(s.app.GetScene()).Recording();
  // Drops what was recorded while the panel opened, so that the loop below judges the voices of
  // the next two taps.
  heard.Clear();
  s.Tap(Row("Effects"));
  // With the effects already off, a tap on another switch has to be silent too.
  s.Tap(Row("Music"));
  // A click may be left out altogether or played at volume 0; both pass.
  for (const engine::PlayedVoice& voice : heard.Played()) {
    if (voice.clip == "click") {
      EXPECT_FLOAT_EQ(heard.Volume(voice.source), 0);
    }
  }
  heard.Clear();
  s.Tap(Row("Effects"));
  // Stops the test here if nothing was played, since back() on an empty list is undefined.
  ASSERT_FALSE(heard.Played().empty());
  EXPECT_EQ(heard.Played().back().clip, "click");
  EXPECT_GT(heard.Volume(heard.Played().back().source), 0);
}

}  // namespace
