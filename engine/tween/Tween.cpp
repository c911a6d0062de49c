/*
 * Setters look their tween up anew on each call and write straight into its pooled parts, and they
 * return a copy of the handle even when the lookup finds nothing, so a chain survives a stale
 * handle.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

TweenSlot Tween::Slot() const {
  return system_ ? system_->Find(*this) : TweenSlot{};
}

// A value outside the enumeration eases as Linear, so an update needs no range check.
Tween Tween::SetEase(Ease ease) const {
  const bool known = static_cast<int>(ease) >= 0 && static_cast<int>(ease) < kEaseCount;
  if (TweenSlot s = Slot()) s.record->ease = static_cast<uint8_t>(known ? ease : Ease::Linear);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // The delay is kept as negative run time: 0.5 stores -0.5, to which the first update adds its
  // step. After that update `time` is a clock reading, so a later call is ignored.
  if (TweenSlot s = Slot(); s && !s.extras->advanced) s.record->time = seconds > 0.0f ? -seconds : 0.0;
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  // BeginTween has already read the flag by then.
  if (TweenSlot s = Slot(); s && !s.record->begun) s.extras->relative = relative;
  return *this;
}

Tween Tween::OnPhysicsClock() const {
  if (system_) system_->MoveToPhysicsClock(*this);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  return SetCompletion(TweenCallback([action = std::move(action)] {
                         if (action.TargetAlive()) action();
                       }),
                       nullptr);
}

Tween Tween::SetCompletion(TweenCallback callback, const Object* owner) const {
  if (TweenSlot s = Slot()) {
    s.extras->onComplete = std::move(callback);
    s.extras->callbackOwner = owner ? owner->Id() : ObjectId{};
  }
  return *this;
}

bool Tween::IsActive() const {
  return static_cast<bool>(Slot());
}

void Tween::Kill() const {
  if (system_) system_->Kill(*this);
}

}  // namespace engine
