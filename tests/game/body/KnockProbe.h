// A stand-in for an obstacle: a small trigger that knocks off the slot whose collider it touches, with the
// direction (1, 5, 1), the touched collider's position and force 2.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/body/PieceController.h"
#include "game/body/PieceOfBodyPart.h"
#include "support/PlayerFixture.h"

namespace body_test {

class KnockProbe : public engine::Component {
  ENGINE_COMPONENT(KnockProbe)

 public:
  void OnTriggerEntered(engine::Collider& other) override {
    auto* controller = other.gameObject().GetComponent<PieceController>();
    if (PieceOfBodyPart* slot = controller ? controller->PieceOfBodyPart() : nullptr)
      slot->DestroyPiece({1, 5, 1}, other.transform().Position(), 2);
  }
};

// Touches one slot's collider with a probe for two frames (at least one physics step), then removes it.
inline void Knock(testing_support::PlayerFixture& f, BodyPart part, int index) {
  engine::GameObject* probe = f.scene.CreateObject("probe", &f.LevelRoot());
  probe->transform().SetPosition(f.SeatPosition(part, index));
  auto* box = probe->AddComponent<engine::BoxCollider>();
  box->SetSize(engine::Vec3(0.05f));
  box->SetIsTrigger(true);
  probe->AddComponent<KnockProbe>();
  f.Frames(2);
  engine::Destroy(probe);
}

// Whether camera 0 shakes right now.
inline bool Shaking(testing_support::PlayerFixture& f) {
  return f.TrackCamera().Noise().AmplitudeGain() > 0;
}

}  // namespace body_test
