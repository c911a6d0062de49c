// A timed routine: a coroutine that belongs to a component and suspends on the waits of Waits.h.
//   engine::Routine Panel::WaitForBlockers() { while (!blockers.empty()) co_await engine::NextFrame(); ... }
//   StartRoutine(WaitForBlockers());
// A routine may start another with StartRoutine, or run one to its end with `co_await Other();`.
// Who resumes a routine:
//   | wait                     | resumed by                          |
//   | WaitSeconds, WaitRealSeconds, WaitFrames, WaitUntil | the frame's routine pass (step 4) |
//   | NextPhysicsStep          | the end of the next physics step    |
//   | co_await child           | the child's end                     |
// A routine ends when it returns, when its component stops it, or when its object is deactivated or
// destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/routine/Coroutine.h"

namespace engine {

class RoutineScheduler;

struct RoutineHandle {
  int slot = -1;
  unsigned generation = 0;
  explicit operator bool() const { return slot >= 0; }
};

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    coro::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    coro::coroutine_handle<> continuation;
    RoutineScheduler* scheduler = nullptr;
    int slot = -1;
    uint32_t serial = 0;  // the slot's serial when it started: its waits carry it

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  Handle GetHandle() const { return handle_; }

  // Awaiting a routine runs it inside the awaiting one, which goes on when it ends.
  bool await_ready() const noexcept { return Done(); }
  coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace engine
