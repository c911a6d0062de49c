// Keeps the running routines of one scene in slots, and the waiting ones in two lists: those resumed after a
// physics step and those resumed by the frame's routine pass. Each component links its own slots, so stopping
// a component's routines does not scan the others. Nothing is allocated once the slots and lists are warm.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class Component;

// What a waiting routine waits for (Waits.h has the waits themselves).
enum class WaitKind : unsigned char { ScaledSeconds, RealSeconds, Frames, PhysicsStep, Condition };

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

  void ResumePhysicsWaiters();
  void ResumeFrameWaiters();

  // Called by the waits; inline (below), so that a wait of a kind known where it is awaited compiles to a few
  // stores.
  void Suspend(int slot, coro::coroutine_handle<> leaf, WaitKind kind, double amount, bool (*check)(void*),
               void* context);

 private:
  // What the routine passes read, one cache line per routine; the owner's links live in Links.
  struct alignas(64) Slot {
    Routine routine;
    coro::coroutine_handle<> leaf;
    double until = 0;
    int64_t frame = 0;  // frame or physics step in which the wait began
    bool (*check)(void*) = nullptr;
    void* context = nullptr;
    unsigned waitSerial = 0;
    WaitKind kind{};
    bool used = false;
    bool running = false;
    bool cancelled = false;
    bool waiting = false;
  };
  static_assert(sizeof(Slot) == 64, "one cache line per routine");

  struct Links {
    Component* owner = nullptr;
    unsigned generation = 0;
    int nextOfOwner = -1;
    int prevOfOwner = -1;
  };

  struct Waiter {
    int slot;
    unsigned serial;
  };

  int AllocateSlot();
  void Resume(int slot);
  void Finish(int slot);
  void Cancel(int slot);
  bool Due(const Slot& slot) const;
  void Unlink(int slot);
  void ResumeList(std::vector<Waiter>& list);

  const Clock& clock_;
  std::vector<Slot> slots_;
  std::vector<Links> links_;
  std::vector<int> free_;
  std::vector<Waiter> physicsWaiters_;
  std::vector<Waiter> frameWaiters_;
  std::vector<Waiter> resuming_;
  int running_ = 0;
};

inline void RoutineScheduler::Suspend(int index, coro::coroutine_handle<> leaf, WaitKind kind, double amount,
                                      bool (*check)(void*), void* context) {
  Slot& slot = slots_[index];
  const Clock& clock = clock_;
  slot.leaf = leaf;
  ++slot.waitSerial;
  slot.kind = kind;
  slot.check = check;
  slot.context = context;
  slot.waiting = true;
  switch (kind) {
    case WaitKind::ScaledSeconds:
      slot.until = clock.time + amount;
      break;
    case WaitKind::RealSeconds:
      slot.until = clock.realTime + amount;
      break;
    case WaitKind::Frames:
      slot.until = static_cast<double>(clock.frameCount) + amount;
      break;
    default:
      slot.until = 0;
      break;
  }
  if (slot.cancelled) return;
  if (kind == WaitKind::PhysicsStep) {
    slot.frame = clock.physicsStepCount;
    physicsWaiters_.push_back({index, slot.waitSerial});
  } else {
    slot.frame = clock.frameCount;
    frameWaiters_.push_back({index, slot.waitSerial});
  }
}

}  // namespace engine
