#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

TweenRecord* Tween::Record() const {
  return system_ ? system_->Find(*this) : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenRecord* r = Record()) r->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenRecord* r = Record(); r && !r->advanced) r->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (TweenRecord* r = Record(); r && !r->begun) r->relative = relative;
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
  if (TweenRecord* r = Record()) {
    r->onComplete = std::move(callback);
    r->callbackOwner = owner ? owner->Id() : ObjectId{};
  }
  return *this;
}

bool Tween::IsActive() const {
  return Record() != nullptr;
}

void Tween::Kill() const {
  if (system_) system_->Kill(*this);
}

}  // namespace engine
