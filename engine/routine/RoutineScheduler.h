// Keeps the running routines of one scene in slots, and the waiting ones in two lists: those resumed after a
// physics step and those resumed by the frame's routine pass. Each component links its own slots, so stopping
// a component's routines does not scan the others. Nothing is allocated once the slots and lists are warm.
//
// A pass reads a list entry and its routine's eight-byte state, not the slot, and a wait writes only its
// entry: the entry carries the routine's serial, which a stop and an end move on, so an entry left behind by
// a stopped routine (or by the slot's earlier routine) no longer matches and is dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SlotPool.h"
#include "engine/routine/Routine.h"
#include "engine/routine/WaitList.h"
#include "engine/time/Time.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  bool Running(RoutineHandle handle) const;
  int RunningCount() const { return running_; }
  // Room for this many routines at once and, in the frame pool, for frames of kinds not started yet:
  // starting them then allocates nothing. (A wait list takes room for 64 waits at its first.)
  void Reserve(size_t count);

  void ResumePhysicsWaiters();
  void ResumeFrameWaiters();

  // Called by the waits with the awaiting routine's promise; inline (below), so that a wait of a kind known
  // where it is awaited compiles to a few stores. `amount`: seconds, or frames.
  void Suspend(const Routine::promise_type& routine, coro::coroutine_handle<> leaf, WaitKind kind,
               double amount);
  void SuspendUntil(const Routine::promise_type& routine, coro::coroutine_handle<> leaf, bool (*check)(void*),
                    void* context);
  // Called when the routine started in `slot` returns.
  void Ended(int slot) { states_[slot].stop |= kEnded; }

 private:
  static constexpr uint8_t kCancelled = 1;
  static constexpr uint8_t kEnded = 2;

  // What the passes read of a routine besides its entry.
  struct State {
    uint32_t serial = 0;  // moves on when the routine ends or is stopped
    bool running = false;
    uint8_t stop = 0;  // kCancelled, kEnded: to be finished once it suspends
  };
  static_assert(sizeof(State) == 8);

  struct Slot {
    Routine routine;
    bool (*check)(void*) = nullptr;  // a condition wait's test
    void* context = nullptr;
    Component* owner = nullptr;
    int nextOfOwner = -1;
    int prevOfOwner = -1;
  };

  int AllocateSlot();
  void Resume(int slot, coro::coroutine_handle<> leaf);
  void Finish(int slot);
  void Cancel(int slot);
  bool Due(WaitKind kind, const WaitEntry& entry) const;
  void ResumeIfDue(const WaitEntry& entry);
  void Unlink(int slot);

  const Clock& clock_;
  std::vector<State> states_;
  SlotPool<Slot> slots_;
  WaitList physicsWaiters_;
  WaitList frameWaiters_;
  WaitList resuming_;
  int running_ = 0;
};

inline void RoutineScheduler::Suspend(const Routine::promise_type& routine, coro::coroutine_handle<> leaf,
                                      WaitKind kind, double amount) {
  const Clock& clock = clock_;
  const int slot = routine.slot;
  const uint32_t serial = routine.serial;
  switch (kind) {
    case WaitKind::ScaledSeconds:
      frameWaiters_.Push({leaf, slot, serial, clock.frameCount + 1, clock.time + amount, kind});
      break;
    case WaitKind::RealSeconds:
      frameWaiters_.Push({leaf, slot, serial, clock.frameCount + 1, clock.realTime + amount, kind});
      break;
    case WaitKind::Frames:
      frameWaiters_.Push({leaf, slot, serial, clock.frameCount + static_cast<int64_t>(amount), 0, kind});
      break;
    case WaitKind::PhysicsStep:
      physicsWaiters_.Push({leaf, slot, serial, clock.physicsStepCount + 1, 0, kind});
      break;
    case WaitKind::Condition:
      break;
  }
}

inline void RoutineScheduler::SuspendUntil(const Routine::promise_type& routine,
                                           coro::coroutine_handle<> leaf, bool (*check)(void*),
                                           void* context) {
  slots_[routine.slot].check = check;
  slots_[routine.slot].context = context;
  frameWaiters_.Push({leaf, routine.slot, routine.serial, clock_.frameCount + 1, 0, WaitKind::Condition});
}

}  // namespace engine
