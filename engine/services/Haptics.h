// Short vibrations of the device, for the feel of a hit, a loss or a win. Until the app gives it a device the
// pulses are only recorded (tests, headless runs); with a device they go to it (the phone's vibration motor
// through the browser) and are not kept. A device that has none simply ignores them. One service per scene.
#pragma once

#include <functional>
#include <vector>

#include "engine/time/FrameSystem.h"

namespace engine {

class Scene;
struct Clock;

struct HapticPulse {
  double time = 0;  // the scene's real time when it was asked for
  int milliseconds = 0;
};

class Haptics final : public FrameSystem {
 public:
  using Device = std::function<void(int milliseconds)>;

  bool TakesPart(FramePhase) const override { return false; }
  explicit Haptics(Scene& scene);

  // The service of the current scene.
  static Haptics& Default();

  // Where pulses go from now on; an empty device records them again.
  void SetDevice(Device device);
  // A pulse of `milliseconds` (at least 1, at most a second).
  void Vibrate(int milliseconds);
  // Every pulse since the device was last cleared, while there is no device.
  const std::vector<HapticPulse>& Recorded() const { return recorded_; }

 private:
  Clock& clock_;
  Device device_;
  std::vector<HapticPulse> recorded_;
};

}  // namespace engine
