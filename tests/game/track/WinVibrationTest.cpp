/*
 * Plays a level to its win twice, with the vibration switch on and off, and compares the recorded
 * haptic pulses. The switch is set before the line is built and run; the win state ends the wait,
 * and only then are the pulses' lengths collected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FinishLine.h"
#include "engine/services/Haptics.h"
#include "game/core/Preferences.h"
#include "game/core/Vibration.h"

namespace {

using testing_support::PlayerFixture;
using track_fixture::FinishLine;

class WinVibration : public testing::TestWithParam<bool> {};

// The win pulses once, when the last piece is laid out, while the vibration switch is on.
TEST_P(WinVibration, TheWinPulsesOnceWhenTheLastPieceIsLaidOut) {
  PlayerFixture f("win-vibration", {.startParts = 3});
  Preferences::Set(Preferences::Switch::Vibration, GetParam());
  FinishLine line(f, {0, 0, 15}, {1.2f, 1.5f, 3});
  f.Seconds(1);
  f.PressStart();
  ASSERT_TRUE(line.RunToTheLine());
  EXPECT_TRUE(engine::Haptics::Default().Recorded().empty());
  // Capped at 240 frames, so a win that never comes fails the assertion below instead of hanging
  // the run.
  for (int frame = 0; frame < 240 && UIManager::Default()->CurState() != UIManager::State::Win; ++frame)
    f.Frame();
  ASSERT_EQ(UIManager::Default()->CurState(), UIManager::State::Win);
  f.Seconds(1);
  std::vector<int> pulses;
  for (const engine::HapticPulse& pulse : engine::Haptics::Default().Recorded())
    pulses.push_back(pulse.milliseconds);
  EXPECT_EQ(pulses, GetParam() ? std::vector<int>{Vibration::kWinMilliseconds} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Switch, WinVibration, testing::Bool());

}  // namespace
