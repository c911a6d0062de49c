// The waits a routine can `co_await`. A wait begun in one frame never ends before the next frame's routine
// pass (or the next physics step, for NextPhysicsStep).
#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  bool (*check)(void*) = nullptr;
  void* context = nullptr;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().scheduler->Suspend(h.promise().slot, h, kind, amount, check, context);
  }
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time.
inline WaitAwaiter WaitSeconds(float seconds) {
  return {WaitKind::ScaledSeconds, seconds};
}
// Waits `seconds` of real time, also while the game is paused.
inline WaitAwaiter WaitRealSeconds(float seconds) {
  return {WaitKind::RealSeconds, seconds};
}
// Waits `frames` frames (1: until the next frame).
inline WaitAwaiter WaitFrames(int frames) {
  return {WaitKind::Frames, static_cast<double>(frames)};
}
inline WaitAwaiter NextFrame() {
  return WaitFrames(1);
}
// Waits until the end of the next physics step.
inline WaitAwaiter NextPhysicsStep() {
  return {WaitKind::PhysicsStep};
}

// Waits until `condition()` is true, tested once per frame from the next frame on.
template <class F>
struct ConditionAwaiter {
  F condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().scheduler->Suspend(
        h.promise().slot, h, WaitKind::Condition, 0,
        [](void* c) { return static_cast<bool>((*static_cast<F*>(c))()); }, &condition);
  }
  void await_resume() const noexcept {}
};

template <class F>
ConditionAwaiter<F> WaitUntil(F condition) {
  return {std::move(condition)};
}

}  // namespace engine
