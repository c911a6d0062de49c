#include "game/track/Obstacle.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/body/PieceController.h"
#include "game/body/PieceOfBodyPart.h"

namespace {
constexpr engine::Vec3 kForceDirection{1, 5, 1};
constexpr float kForce = 2;
}  // namespace

// Trigger contacts need a body on one side; an obstacle brings its own, which holds still.
void Obstacle::OnCreate() {
  if (GetComponent<engine::Rigidbody>()) return;
  auto* body = gameObject().AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
}

void Obstacle::OnTriggerEntered(engine::Collider& other) {
  const PieceController* controller = other.gameObject().GetComponent<PieceController>();
  PieceOfBodyPart* piece = controller ? controller->PieceOfBodyPart() : nullptr;
  if (piece) piece->DestroyPiece(kForceDirection, other.transform().Position(), kForce);
}
