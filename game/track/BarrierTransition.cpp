/*
 * Resolves the transform to move and ties the derived class's Launch to the activator's event.
 */
#include "game/track/BarrierTransition.h"

#include "engine/scene/GameObject.h"
#include "game/track/BarrierActivator.h"

namespace Wrenfold::BarrierTransitions {

engine::Transform& BarrierTransition::Target() const {
  engine::Transform* other = _transitionObject.Get();
  return other ? *other : transform();
}

bool BarrierTransition::WaitsForActivator() const {
  return _useActivator && _activator;
}

// Dereferences `_activator` unchecked, so it may be called only once WaitsForActivator() has
// returned true.
void BarrierTransition::Subscribe() {
  _activator->onTriggered += LaunchAction();
}

void BarrierTransition::OnDestroy() {
  // LaunchAction() builds a fresh Action, so the removal relies on two bindings of the same object
  // and method comparing equal.
  if (BarrierActivator* activator = _activator.Get()) activator->onTriggered -= LaunchAction();
}

void BarrierTransition::VisitTarget(engine::FieldVisitor& v) {
  v("_transitionObject", _transitionObject);
}

void BarrierTransition::VisitActivator(engine::FieldVisitor& v) {
  v("_useActivator", _useActivator);
  v("_activator", _activator);
}

}  // namespace Wrenfold::BarrierTransitions
