#include "engine/routine/RoutineScheduler.h"

#include "engine/routine/Waits.h"
#include "engine/scene/Component.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Slot& slot : slots_) slot.routine = Routine();
}

int RoutineScheduler::AllocateSlot() {
  if (!free_.empty()) {
    int index = free_.back();
    free_.pop_back();
    return index;
  }
  slots_.emplace_back();
  links_.emplace_back();
  return static_cast<int>(slots_.size()) - 1;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (routine.Done()) return {};
  int index = AllocateSlot();
  Slot& slot = slots_[index];
  slot.used = true;
  slot.cancelled = false;
  slot.waiting = false;
  Routine::Handle top = routine.GetHandle();
  top.promise().scheduler = this;
  top.promise().slot = index;
  slot.leaf = top;
  slot.routine = std::move(routine);
  Links& links = links_[index];
  links.owner = &owner;
  ++links.generation;
  links.prevOfOwner = -1;
  links.nextOfOwner = owner.firstRoutine_;
  if (owner.firstRoutine_ >= 0) links_[owner.firstRoutine_].prevOfOwner = index;
  owner.firstRoutine_ = index;
  ++running_;
  RoutineHandle handle{index, links.generation};
  Resume(index);
  return handle;
}

bool RoutineScheduler::Running(RoutineHandle handle) const {
  if (handle.slot < 0 || handle.slot >= static_cast<int>(slots_.size())) return false;
  const Slot& slot = slots_[handle.slot];
  return slot.used && !slot.cancelled && links_[handle.slot].generation == handle.generation;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Running(handle)) Cancel(handle.slot);
}

void RoutineScheduler::StopAll(Component& owner) {
  int index = owner.firstRoutine_;
  while (index >= 0) {
    int next = links_[index].nextOfOwner;
    Cancel(index);
    index = next;
  }
}

void RoutineScheduler::Cancel(int index) {
  Slot& slot = slots_[index];
  if (!slot.used || slot.cancelled) return;
  slot.cancelled = true;
  // A routine that stops itself goes on to its next wait and ends there.
  if (!slot.running) Finish(index);
}

void RoutineScheduler::Unlink(int index) {
  Links& links = links_[index];
  if (links.prevOfOwner >= 0)
    links_[links.prevOfOwner].nextOfOwner = links.nextOfOwner;
  else
    links.owner->firstRoutine_ = links.nextOfOwner;
  if (links.nextOfOwner >= 0) links_[links.nextOfOwner].prevOfOwner = links.prevOfOwner;
  links.nextOfOwner = links.prevOfOwner = -1;
  links.owner = nullptr;
}

void RoutineScheduler::Finish(int index) {
  Unlink(index);
  Slot& slot = slots_[index];
  Routine routine = std::move(slot.routine);
  slot.used = false;
  slot.leaf = {};
  --running_;
  free_.push_back(index);
  // Destroying the frame last: its locals may start or stop other routines as they go.
  routine = Routine();
}

void RoutineScheduler::Resume(int index) {
  Slot* slot = &slots_[index];
  slot->running = true;
  slot->waiting = false;
  coro::coroutine_handle<> leaf = slot->leaf;
  leaf.resume();
  slot = &slots_[index];  // slots may have grown while it ran
  slot->running = false;
  if (slot->cancelled || slot->routine.Done()) Finish(index);
}

inline bool RoutineScheduler::Due(const Slot& slot) const {
  const Clock& clock = clock_;
  switch (slot.kind) {
    case WaitKind::PhysicsStep:
      return clock.physicsStepCount > slot.frame;
    case WaitKind::ScaledSeconds:
      return clock.frameCount > slot.frame && clock.time >= slot.until - 1e-5;
    case WaitKind::RealSeconds:
      return clock.frameCount > slot.frame && clock.realTime >= slot.until - 1e-5;
    case WaitKind::Frames:
      return static_cast<double>(clock.frameCount) >= slot.until;
    case WaitKind::Condition:
      return clock.frameCount > slot.frame && slot.check(slot.context);
  }
  return false;
}

void RoutineScheduler::ResumeList(std::vector<Waiter>& list) {
  resuming_.swap(list);
  for (Waiter waiter : resuming_) {
    Slot& slot = slots_[waiter.slot];
    if (!slot.used || slot.cancelled || !slot.waiting || slot.waitSerial != waiter.serial) continue;
    if (Due(slot))
      Resume(waiter.slot);
    else
      list.push_back(waiter);
  }
  resuming_.clear();
}

void RoutineScheduler::ResumePhysicsWaiters() {
  ResumeList(physicsWaiters_);
}
void RoutineScheduler::ResumeFrameWaiters() {
  ResumeList(frameWaiters_);
}

}  // namespace engine
