/*
 * Passes enabling and routine requests on to the component's object and its scene's scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const {
  return object_->transform();
}

// On an object that is not active in the hierarchy only the flag changes, and SetLive is not
// called.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  if (!object_ || !object_->ActiveInHierarchy()) return;
  object_->SetLive(this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed_ || !object_ || !object_->ActiveInHierarchy()) return {};
  return object_->GetScene()->Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (object_ && object_->GetScene()) object_->GetScene()->Routines().Stop(handle);
}

// Testing firstRoutine_ spares components without routines the call to the scheduler.
void Component::StopAllRoutines() {
  if (object_ && object_->GetScene() && firstRoutine_ >= 0) object_->GetScene()->Routines().StopAll(*this);
}

}  // namespace engine
