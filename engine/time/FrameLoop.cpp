#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// A system made inside another system's phase (a contact starting the first tween) joins from the next phase:
// walk the list by index, as it may grow under the loop.
template <class Call>
void EachSystem(Scene& scene, FramePhase phase, Call call) {
  const auto& systems = scene.Systems(phase);
  for (size_t i = 0; i < systems.size(); ++i) call(*systems[i]);
}

// A frame longer than this (a stall, a debugger) is not caught up with a burst of physics steps.
constexpr float kMaxScaledFrame = 0.34f;

// How many game frames a host's frame of `scaled` seconds is run as: each no longer than a physics step, so
// that everything moved per frame (the runner, tweens, barriers) moves between any two physics steps and a
// contact never sees a pose older than the step before. Frames of a 50 Hz host or faster stay whole.
int GameFrames(float scaled, float step) {
  if (!(step > 0) || !(scaled > step)) return 1;
  return static_cast<int>(std::ceil(scaled / step - 1e-3f));
}
}  // namespace

// One frame, in this order:
// 1. Start pass: the start callback of every enabled component that has not started yet.
// 2. Physics steps: the fixed step is run as often as the accumulated scaled time allows; each step runs the
//    per-physics-step callbacks, tweens on the physics clock, the physics integration and the trigger
//    contacts, then resumes routines waiting for the physics step.
// 3. Per-frame callbacks.
// 4. Routines waiting for a frame, for scaled or real seconds, or for a condition.
// 5. Tweens on the frame clock.
// 6. The camera brain places the main camera.
// 7. Delayed destructions that are due (and the memory of destroyed objects is freed).
//
// A host's frame longer than a physics step is run as several such frames of equal length.
void FrameLoop::Run(Scene& scene, float deltaTime) {
  Clock& clock = scene.GetClock();
  const float real = std::max(deltaTime, 0.0f);
  const float scaled = std::min(real * clock.timeScale, kMaxScaledFrame);
  const int frames = GameFrames(scaled, clock.fixedDeltaTime);
  clock.hostDeltaTime = real;
  for (int i = 0; i < frames; ++i) RunGameFrame(scene, real / frames, scaled / frames);
}

void FrameLoop::RunGameFrame(Scene& scene, float real, float scaled) {
  Clock& clock = scene.GetClock();
  clock.unscaledDeltaTime = real;
  clock.deltaTime = scaled;
  clock.time += clock.deltaTime;
  clock.realTime += clock.unscaledDeltaTime;
  clock.accumulator += clock.deltaTime;
  ++clock.frameCount;

  scene.RunStartPass();

  const float step = clock.fixedDeltaTime;
  while (step > 0 && clock.accumulator >= step - 1e-6f) {
    clock.accumulator -= step;
    clock.physicsTime += step;
    ++clock.physicsStepCount;
    clock.inPhysicsStep = true;
    scene.RunPhysicsCallbacks();
    EachSystem(scene, FramePhase::PhysicsTweens, [step](FrameSystem& s) { s.PhysicsTweens(step); });
    EachSystem(scene, FramePhase::PhysicsStep, [step](FrameSystem& s) { s.PhysicsStep(step); });
    scene.Routines().ResumePhysicsWaiters();
    clock.inPhysicsStep = false;
  }

  scene.RunFrameCallbacks();
  scene.Routines().ResumeFrameWaiters();
  const float dt = clock.deltaTime;
  EachSystem(scene, FramePhase::FrameTweens, [dt](FrameSystem& s) { s.FrameTweens(dt); });
  EachSystem(scene, FramePhase::PlaceCameras, [dt](FrameSystem& s) { s.PlaceCameras(dt); });
  scene.RunDueDestructions();
  scene.FlushDestroyed();
}

}  // namespace engine
