/*
 * Filters trigger contacts by hazard kind: a piece entering a gap, or the player's base entering
 * an obstacle, reports nothing.
 */
#include "autoplay/HazardWitness.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/body/PieceController.h"
#include "game/player/PlayerBase.h"

void HazardWitness::OnTriggerEntered(engine::Collider& other) {
  // Null after the log's Clear, while the component stays on its object.
  if (!log_) return;
  if (hazard_.kind == HazardKind::Gap) {
    if (other.gameObject().GetComponent<PlayerBase>()) log_->Fell(hazard_);
  } else if (other.gameObject().GetComponent<PieceController>()) {
    log_->Touched(hazard_);
  }
}
