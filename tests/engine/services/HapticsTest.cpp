/*
 * Checks that pulses are recorded with their scene time while no device is set and go straight to
 * the device once there is one, and that each scene keeps its own record.
 */
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "support/TestApp.h"

namespace engine {
namespace {

std::vector<int> Lengths(const std::vector<HapticPulse>& pulses) {
  std::vector<int> lengths;
  for (const HapticPulse& pulse : pulses) lengths.push_back(pulse.milliseconds);
  return lengths;
}

TEST(Haptics, RecordsPulsesWithTheirTimeUntilADeviceTakesThem) {
  testing_support::TestApp app("haptics");
  Haptics& haptics = Haptics::Default();
  haptics.Vibrate(30);
  app.scene().Advance(0.5f);
  haptics.Vibrate(0);     // the shortest pulse a motor makes
  haptics.Vibrate(5000);  // a buzz that never ends is cut to a second
  EXPECT_EQ(Lengths(haptics.Recorded()), (std::vector<int>{30, 1, 1000}));
  EXPECT_DOUBLE_EQ(haptics.Recorded()[0].time, 0);
  EXPECT_NEAR(haptics.Recorded()[1].time, 0.5, 1e-4);

  std::vector<int> sent;
  // Setting a device clears the record without replaying it: the device later sees only the pulse
  // of 80. It refers to a local vector, so it is removed again below.
  haptics.SetDevice([&sent](int milliseconds) { sent.push_back(milliseconds); });
  EXPECT_TRUE(haptics.Recorded().empty());
  haptics.Vibrate(80);
  EXPECT_EQ(sent, (std::vector<int>{80}));
  EXPECT_TRUE(haptics.Recorded().empty());

  // An empty function takes the device away, and recording starts again from an empty list.
  haptics.SetDevice({});
  haptics.Vibrate(40);
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(Lengths(haptics.Recorded()), (std::vector<int>{40}));
}

TEST(Haptics, EachSceneHasItsOwn) {
  testing_support::TestApp app("haptics-scenes");
  Scene other;
  other.System<Haptics>().Vibrate(30);
  EXPECT_TRUE(app.scene().System<Haptics>().Recorded().empty());
  EXPECT_EQ(other.System<Haptics>().Recorded().size(), 1u);
}

}  // namespace
}  // namespace engine
