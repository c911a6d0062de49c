#include "game/track/BarrierActivator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerBase.h"

namespace Wrenfold::BarrierTransitions {

namespace {

// The player is known by the tag of the body its collider rides on, or by the player root on the collider.
bool IsPlayer(const engine::Collider& collider) {
  const engine::Rigidbody* body = collider.AttachedRigidbody();
  if (body && body->gameObject().CompareTag(BarrierActivator::kPlayerTag)) return true;
  return collider.gameObject().GetComponent<PlayerBase>() != nullptr;
}

}  // namespace

void BarrierActivator::OnTriggerEntered(engine::Collider& other) {
  if (!_isActive || !IsPlayer(other)) return;
  onTriggered.Raise();
  _isActive = false;
}

}  // namespace Wrenfold::BarrierTransitions
