#include "engine/time/FrameLoop.h"

#include <algorithm>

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
void FrameLoop::Run(Scene& scene, float deltaTime) {
  Clock& clock = scene.GetClock();
  clock.unscaledDeltaTime = std::max(deltaTime, 0.0f);
  clock.deltaTime = std::min(clock.unscaledDeltaTime * clock.timeScale, kMaxScaledFrame);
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
