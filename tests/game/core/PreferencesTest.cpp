/*
 * Checks that the player's switches start on, are written to disk when flipped and raise a change
 * event for real changes only. One test runs the same steps for each switch; the other starts an
 * application on a prepared progress file to see how odd values are read.
 */
#include "game/core/Preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "support/TestApp.h"

namespace {

using Switch = Preferences::Switch;

struct KeyCase {
  Switch which;
  const char* key;
};

class PreferenceKeys : public testing::TestWithParam<KeyCase> {};

// Each switch is on in a fresh store, is saved at once when flipped, and reads back after a restart.
TEST_P(PreferenceKeys, OnUntilSwitchedOffAndKeptOnDisk) {
  testing_support::TestApp test("preferences");
  int raised = 0;
  // Kept in a variable because removal needs the same action that was added. It captures the local
  // counter, so it has to be off the event before the test returns.
  const engine::Action count = engine::Action::Lambda([&raised] { ++raised; });
  EXPECT_TRUE(Preferences::IsOn(GetParam().which));
  Preferences::OnChanged() += count;
  Preferences::Set(GetParam().which, true);  // no change, no event
  EXPECT_EQ(raised, 0);
  Preferences::Toggle(GetParam().which);
  EXPECT_EQ(raised, 1);
  Preferences::OnChanged() -= count;
  EXPECT_FALSE(Preferences::IsOn(GetParam().which));
  // The fallback of 1 differs from the expected 0, so a key that was never written would fail
  // here.
  EXPECT_EQ(engine::Store(test.folder).Get(GetParam().key, 1), 0);
  for (Switch other : {Switch::Music, Switch::Effects, Switch::Vibration}) {
    if (other != GetParam().which) {
      EXPECT_TRUE(Preferences::IsOn(other));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, PreferenceKeys,
                         testing::Values(KeyCase{Switch::Music, "MusicOn"},
                                         KeyCase{Switch::Effects, "EffectsOn"},
                                         KeyCase{Switch::Vibration, "VibrationOn"}),
                         [](const auto& test) { return std::string(test.param.key); });

// A damaged value never silences the game: it reads as on.
TEST(Preferences, AnUnreadableValueReadsAsOn) {
  const std::filesystem::path folder = testing_support::FreshFolder("preferences-bad");
  // Written before the application exists, so the values are there when it starts. The string
  // reads as on, the number 0 as off, and the absent vibration key as on.
  std::ofstream(folder / "progress.json") << R"({"MusicOn": "off", "EffectsOn": 0})";
  {
    engine::LogCapture quiet;
    // The inner scope ends the application before its folder is deleted.
    engine::Application app({folder, 1});
    EXPECT_TRUE(Preferences::IsOn(Switch::Music));
    EXPECT_FALSE(Preferences::IsOn(Switch::Effects));
    EXPECT_TRUE(Preferences::IsOn(Switch::Vibration));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
