/*
 * Runs coroutines in slots and resumes each when its wait is over. Start links a routine to its
 * owner and runs it at once to its first wait, which pushes an entry on a wait list. A pass swaps
 * that list into resuming_, resumes the entries that are due and pushes the others back. Both
 * passes share resuming_, so neither may be called from a routine or condition that a pass is
 * running.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/routine/FramePool.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {
// About a memory latency of resumes.
constexpr std::ptrdiff_t kPrefetchAhead = 8;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (uint32_t index = 0; index < slots_.Size(); ++index) slots_[index].routine = Routine();
}

void RoutineScheduler::Reserve(size_t count) {
  slots_.Reserve(count);
  states_.reserve(count);
  FramePool::KeepRoom();
}

int RoutineScheduler::AllocateSlot() {
  bool grew = false;
  const int index = static_cast<int>(slots_.Add(&grew));
  // Slots and states share an index. A reused slot keeps its state, so its serial runs on and
  // entries of its earlier routine stay stale.
  if (grew) states_.emplace_back();
  return index;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (routine.Done()) return {};
  int index = AllocateSlot();
  Slot& slot = slots_[index];
  State& state = states_[index];
  // A reused slot still has the flags its last routine ended with.
  state.stop = 0;
  Routine::Handle top = routine.GetHandle();
  top.promise().scheduler = this;
  top.promise().slot = index;
  top.promise().serial = state.serial;
  slot.routine = std::move(routine);
  slot.owner = &owner;
  slot.prevOfOwner = -1;
  slot.nextOfOwner = owner.firstRoutine_;
  if (owner.firstRoutine_ >= 0) slots_[owner.firstRoutine_].prevOfOwner = index;
  owner.firstRoutine_ = index;
  ++running_;
  // Made before the routine runs: it may return without waiting, and Finish then gives up the
  // slot.
  RoutineHandle handle{index, slots_.Generation(index)};
  Resume(index, top);
  return handle;
}

bool RoutineScheduler::Running(RoutineHandle handle) const {
  return handle.slot >= 0 && slots_.Live(handle.slot, handle.generation) &&
         !(states_[handle.slot].stop & kCancelled);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Running(handle)) Cancel(handle.slot);
}

void RoutineScheduler::StopAll(Component& owner) {
  int index = owner.firstRoutine_;
  while (index >= 0) {
    // Read first, as Cancel may unlink the slot and reset its links.
    int next = slots_[index].nextOfOwner;
    Cancel(index);
    index = next;
  }
}

void RoutineScheduler::Cancel(int index) {
  State& state = states_[index];
  if (!slots_.Used(index) || (state.stop & kCancelled)) return;
  state.stop |= kCancelled;
  // A routine that stops itself goes on to its next wait and ends there.
  if (!state.running) Finish(index);
}

void RoutineScheduler::Unlink(int index) {
  Slot& slot = slots_[index];
  if (slot.prevOfOwner >= 0)
    slots_[slot.prevOfOwner].nextOfOwner = slot.nextOfOwner;
  else
    slot.owner->firstRoutine_ = slot.nextOfOwner;
  if (slot.nextOfOwner >= 0) slots_[slot.nextOfOwner].prevOfOwner = slot.prevOfOwner;
  slot.nextOfOwner = slot.prevOfOwner = -1;
  slot.owner = nullptr;
}

void RoutineScheduler::Finish(int index) {
  Unlink(index);
  Slot& slot = slots_[index];
  Routine routine = std::move(slot.routine);
  ++states_[index].serial;  // whatever entry it left in a list is stale now
  --running_;
  slots_.Remove(index);
  // Destroying the frame last: its locals may start or stop other routines as they go.
  routine = Routine();
}

void RoutineScheduler::Resume(int index, coro::coroutine_handle<> leaf) {
  states_[index].running = true;
  leaf.resume();
  State& state = states_[index];  // states may have grown while it ran
  state.running = false;
  // A routine that stopped itself may have left an entry at its next wait; Finish moves the serial
  // on, say from 3 to 4, so a pass drops it.
  if (state.stop) [[unlikely]]
    Finish(index);
}

inline bool RoutineScheduler::Due(WaitKind kind, const WaitEntry& entry) const {
  const Clock& clock = clock_;
  if (clock.frameCount < entry.frame) return false;
  if (kind == WaitKind::Frames) [[likely]]
    return true;
  switch (kind) {
    case WaitKind::ScaledSeconds:
      // A half-second wait begun at frame 100 and time 2 ends at the first pass from frame 101 on
      // whose time is at least 2.49999.
      return clock.time >= entry.until - kTimedWaitSlack;
    case WaitKind::RealSeconds:
      return clock.realTime >= entry.until - kTimedWaitSlack;
    case WaitKind::Condition: {
      const Slot& slot = slots_[entry.slot];
      // The test may stop this very routine.
      return slot.check(slot.context) && states_[entry.slot].serial == entry.serial;
    }
    case WaitKind::Frames:
    case WaitKind::PhysicsStep:
      break;
  }
  return true;
}

[[gnu::always_inline]] inline void RoutineScheduler::ResumeIfDue(const WaitEntry& entry) {
  const State& state = states_[entry.slot];
  // If a condition's test stops its own routine, Due returns false and the stale entry is pushed
  // back once, to be dropped here in the next pass.
  if (state.serial != entry.serial) return;
  if (Due(entry.kind, entry))
    Resume(entry.slot, entry.leaf);
  else
    frameWaiters_.Push(entry);
}

void RoutineScheduler::ResumePhysicsWaiters() {
  resuming_.Swap(physicsWaiters_);
  const int64_t step = clock_.physicsStepCount;
  for (const WaitEntry& entry : resuming_) {
    if (states_[entry.slot].serial != entry.serial) continue;
    if (step >= entry.frame)
      Resume(entry.slot, entry.leaf);
    else
      physicsWaiters_.Push(entry);
  }
  // Emptied because the next swap makes this the list that takes new waits.
  resuming_.Clear();
}

void RoutineScheduler::ResumeFrameWaiters() {
  resuming_.Swap(frameWaiters_);
  const WaitEntry* entry = resuming_.begin();
  const WaitEntry* const end = resuming_.end();
  // Frames lie wherever their routines started: ask for a frame some entries ahead while there is one.
  for (; end - entry > kPrefetchAhead; ++entry) {
    __builtin_prefetch(entry[kPrefetchAhead].leaf.address());
    ResumeIfDue(*entry);
  }
  // Of 20 entries, the loop above resumes 0 to 11 while prefetching for 8 to 19; the last 8 are
  // left for here.
  for (; entry != end; ++entry) ResumeIfDue(*entry);
  resuming_.Clear();
}

}  // namespace engine
