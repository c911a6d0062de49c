// The handle of a started tween: a pool index and generation, so a handle to a tween that has ended (and
// whose slot may serve a newer tween) does nothing. Settings chain and belong right after the start, before
// the tween's first update:
//   TweenScale(t, Vec3(1.3f), 0.25f).SetEase(Ease::OutBack).OnComplete([this] { Shrink(); });
// A handle is valid as long as its scene; the empty handle (no scene to run in) ignores every call.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenSystem;

class Tween {
 public:
  Tween() = default;
  Tween(TweenSystem* system, uint32_t index, uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}

  Tween SetEase(Ease ease) const;
  // Waits this many seconds of the tween's clock before it reads its start value and begins.
  Tween SetDelay(float seconds) const;
  // The end value counts from the start value: start + end.
  Tween SetRelative(bool relative = true) const;
  // Steps once per physics step by the fixed step instead of once per frame by the scaled frame time.
  Tween OnPhysicsClock() const;
  // Called once when the tween reaches its end; never when it is killed or its target is destroyed. A
  // Delegate whose target is gone is skipped.
  Tween OnComplete(Action action) const;
  // As above for any callable; with an owner, it is skipped once the owner is destroyed.
  template <class F>
  Tween OnComplete(F&& callback, const Object* owner = nullptr) const {
    return SetCompletion(TweenCallback(std::forward<F>(callback)), owner);
  }

  // Still waiting or running.
  bool IsActive() const;
  // Ends the tween where it stands, without its completion callback.
  void Kill() const;

  explicit operator bool() const { return IsActive(); }

 private:
  friend class TweenSystem;
  TweenSlot Slot() const;
  Tween SetCompletion(TweenCallback callback, const Object* owner) const;

  TweenSystem* system_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
