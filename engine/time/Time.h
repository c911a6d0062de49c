// The clocks of the live scene. Frame time comes from outside (a real clock in the apps, a fixed step in
// headless runs and tests); scaled time stops at time scale 0, real time does not.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
  float deltaTime = 0;          // scaled time of this frame
  float unscaledDeltaTime = 0;  // real time of this frame
  float hostDeltaTime = 0;  // real time of the host's frame (one drawn frame), which may hold several frames
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double time = 0;         // scaled seconds since start
  double realTime = 0;     // real seconds since start
  double physicsTime = 0;  // scaled seconds covered by physics steps
  float accumulator = 0;   // scaled time not yet covered by physics steps
  int64_t frameCount = 0;
  int64_t physicsStepCount = 0;
  bool inPhysicsStep = false;
};

// Reads and sets the clocks of the current scene.
class Time {
 public:
  // The physics step length inside a physics step, the scaled frame time otherwise.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // The real time of the whole frame the host ran (between two drawn frames).
  static float HostDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double SceneTime();
  static double RealTimeSinceStart();
  static int64_t FrameCount();
};

}  // namespace engine
