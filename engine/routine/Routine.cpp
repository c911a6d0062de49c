/*
 * Passes control between routines: awaiting a child switches straight to it, and its end switches
 * back to the parent or, with none, reports to the scheduler.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/routine/FramePool.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& promise = h.promise();
  // A child carries its parent's slot, so it must not report that slot as ended while the parent
  // goes on.
  if (promise.continuation) return promise.continuation;
  if (promise.scheduler) promise.scheduler->Ended(promise.slot);
  return coro::noop_coroutine();
}

// The error is logged and goes no further: an awaiting parent resumes as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an error: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown error");
  }
}

void* Routine::promise_type::operator new(size_t size) {
  return FramePool::Allocate(size);
}
void Routine::promise_type::operator delete(void* memory, size_t size) {
  FramePool::Release(memory, size);
}

coro::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.continuation = parent;
  child.scheduler = parent.promise().scheduler;
  child.slot = parent.promise().slot;
  child.serial = parent.promise().serial;
  return handle_;
}

}  // namespace engine
