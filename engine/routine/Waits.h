// The waits a routine can `co_await`. A wait begun in one frame never ends before the next frame's routine
// pass (or the next physics step, for NextPhysicsStep).
#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

// Small, since it lives in the awaiting routine's frame while it waits.
struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().scheduler->Suspend(h.promise(), h, kind, amount);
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

// A wait of one frame or one physics step keeps nothing in the frame.
template <WaitKind kind>
struct NextAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().scheduler->Suspend(h.promise(), h, kind, 1);
  }
  void await_resume() const noexcept {}
};

inline NextAwaiter<WaitKind::Frames> NextFrame() {
  return {};
}
// Waits until the end of the next physics step.
inline NextAwaiter<WaitKind::PhysicsStep> NextPhysicsStep() {
  return {};
}

// Waits until `condition()` is true, tested once per frame from the next frame on.
template <class F>
struct ConditionAwaiter {
  F condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    h.promise().scheduler->SuspendUntil(
        h.promise(), h, [](void* c) { return static_cast<bool>((*static_cast<F*>(c))()); }, &condition);
  }
  void await_resume() const noexcept {}
};

template <class F>
ConditionAwaiter<F> WaitUntil(F condition) {
  return {std::move(condition)};
}

// Waits `seconds` of scaled game time, ending on the frame WaitSeconds would, or sooner once `stop()` is true
// (tested once per frame from the next frame on).
template <class F>
auto WaitSecondsOrUntil(float seconds, F stop) {
  return WaitUntil([until = Time::SceneTime() + seconds, stop = std::move(stop)]() mutable {
    return stop() || Time::SceneTime() >= until - kTimedWaitSlack;
  });
}

}  // namespace engine
