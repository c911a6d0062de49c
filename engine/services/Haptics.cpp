/*
 * Clamps each pulse to 1 to 1000 ms, then hands it to the device or, without one, notes it with
 * the time.
 */
#include "engine/services/Haptics.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

namespace {
constexpr int kLongestPulse = 1000;
}

Haptics::Haptics(Scene& scene) : clock_(scene.GetClock()) {}

Haptics& Haptics::Default() {
  return Scene::Current()->System<Haptics>();
}

void Haptics::SetDevice(Device device) {
  device_ = std::move(device);
  // Cleared on every call, an empty device included.
  recorded_.clear();
}

void Haptics::Vibrate(int milliseconds) {
  const int length = std::clamp(milliseconds, 1, kLongestPulse);
  if (device_)
    device_(length);
  else
    recorded_.push_back({clock_.realTime, length});
}

}  // namespace engine
