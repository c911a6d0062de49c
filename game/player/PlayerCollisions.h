// Moves the centre of the player's capsule along its local z axis to the place set for each body shape, so
// the collider that meets the track objects follows the body as it grows and shrinks.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/body/BodyTypes.h"

namespace engine {
class CapsuleCollider;
}

class PlayerCollisions : public engine::Component {
  ENGINE_COMPONENT(PlayerCollisions)

 public:
  void UpdateStateCollider(BodyState state);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;

 private:
  float _onlyHeadZ = 0;
  float _oneHandZ = 0;
  float _twoHandsZ = 0;
  float _oneLegZ = 0;
  float _twoLegsZ = 0;
  engine::Ref<engine::CapsuleCollider> _collider;
};
