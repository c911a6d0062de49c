/*
 * Picks the z offset configured for a body shape and writes it into the centre of the capsule
 * found on the same object.
 */
#include "game/player/PlayerCollisions.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"

void PlayerCollisions::VisitFields(engine::FieldVisitor& v) {
  v("_onlyHeadZ", _onlyHeadZ);
  v("_oneHandZ", _oneHandZ);
  v("_twoHandsZ", _twoHandsZ);
  v("_oneLegZ", _oneLegZ);
  v("_twoLegsZ", _twoLegsZ);
}

void PlayerCollisions::OnCreate() {
  _collider = GetComponent<engine::CapsuleCollider>();
}

void PlayerCollisions::UpdateStateCollider(BodyState state) {
  float z = 0;
  switch (state) {
    case BodyState::OnlyHead:
      z = _onlyHeadZ;
      break;
    case BodyState::OneHand:
      z = _oneHandZ;
      break;
    case BodyState::TwoHands:
      z = _twoHandsZ;
      break;
    case BodyState::OneLeg:
      z = _oneLegZ;
      break;
    case BodyState::TwoLegs:
      z = _twoLegsZ;
      break;
    default:
      // Leaves the capsule where it is for a value outside the listed shapes; falling through
      // would move it to z 0.
      return;
  }
  if (!_collider) return;
  engine::Vec3 centre = _collider->Centre();
  // The centre is set as a whole, so x and y are read back first to keep them.
  _collider->SetCentre({centre.x, centre.y, z});
}
