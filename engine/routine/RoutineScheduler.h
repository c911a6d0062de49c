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
enum class WaitKind;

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

  // Called by the waits.
  void Suspend(int slot, coro::coroutine_handle<> leaf, WaitKind kind, double amount, bool (*check)(void*),
               void* context);

 private:
  struct Slot {
    Routine routine;
    coro::coroutine_handle<> leaf;
    Component* owner = nullptr;
    WaitKind kind{};
    double until = 0;
    int64_t frame = 0;  // frame or physics step in which the wait began
    bool (*check)(void*) = nullptr;
    void* context = nullptr;
    unsigned generation = 0;
    unsigned waitSerial = 0;
    bool used = false;
    bool running = false;
    bool cancelled = false;
    bool waiting = false;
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
  void ResumeList(std::vector<Waiter>& list);

  const Clock& clock_;
  std::vector<Slot> slots_;
  std::vector<int> free_;
  std::vector<Waiter> physicsWaiters_;
  std::vector<Waiter> frameWaiters_;
  std::vector<Waiter> resuming_;
  int running_ = 0;
};

}  // namespace engine
