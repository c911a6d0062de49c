#include <gtest/gtest.h>

#include <vector>

#include "KnockProbe.h"
#include "engine/services/Haptics.h"
#include "game/core/Preferences.h"
#include "game/core/Vibration.h"

namespace {

using body_test::Knock;
using testing_support::PlayerFixture;

std::vector<int> Pulses() {
  std::vector<int> lengths;
  for (const engine::HapticPulse& pulse : engine::Haptics::Default().Recorded())
    lengths.push_back(pulse.milliseconds);
  return lengths;
}

struct SwitchCase {
  bool on;
  std::vector<int> pulses;
  friend void PrintTo(const SwitchCase& c, std::ostream* out) { *out << (c.on ? "on" : "off"); }
};

class HitVibration : public testing::TestWithParam<SwitchCase> {};

// Two hits the body survives, each with its hit sound, then the loss that empties it: a tap for each hit
// and a long buzz for the loss, only while the vibration switch is on.
TEST_P(HitVibration, EachSurvivedHitTapsAndTheLossBuzzes) {
  PlayerFixture f("hit-vibration", {.startParts = 4});
  Preferences::Set(Preferences::Switch::Vibration, GetParam().on);
  f.PressStart();
  f.Seconds(1);
  Knock(f, BodyPart::Head, 1);
  for (int i = 0; i < 600 && f.CountInLevel("hit effect") > 0; ++i) f.Frame();
  Knock(f, BodyPart::RightHand, 0);
  ASSERT_EQ(UIManager::Default()->CurState(), UIManager::State::Lose);
  EXPECT_EQ(f.SoundCount("damage"), 2);
  EXPECT_EQ(Pulses(), GetParam().pulses);
}

INSTANTIATE_TEST_SUITE_P(Switch, HitVibration,
                         testing::Values(SwitchCase{true,
                                                    {Vibration::kHitMilliseconds, Vibration::kHitMilliseconds,
                                                     Vibration::kLoseMilliseconds}},
                                         SwitchCase{false, {}}));

}  // namespace
