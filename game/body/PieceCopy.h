// The loose copies of a piece's or a detail's model that show every change of a slot: a flying copy on its
// way into the seat, and debris thrown off by physics. Copies live under the level root, so they stay in the
// level and do not follow the player.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/body/PieceAnimation.h"

namespace engine {
class Transform;
}

class PieceCopy {
 public:
  // A clone of the model at `position` with the identity rotation and the seat's world scale (and, with
  // `seatAngles`, the seat's local rotation, as debris takes it); none without a model.
  static engine::Transform* Make(const PieceAnimation& animation, engine::Vec3 position, bool seatAngles);
  // Pushes the copy's rigid body off with a random impulse and torque and removes the copy 2.5 s later.
  static void ThrowOff(engine::Transform& copy, engine::Vec3 forceDirection, float force);
  // Flies the copy into the seat over `duration`, once per physics step, homing onto the seat where it is at
  // each step; with `spin` the copy's first child turns a full turn about its local Z axis on the way.
  static engine::Routine FlyToSeat(engine::Ref<engine::Transform> copy, const PieceAnimation& animation,
                                   float duration, bool spin);
};
