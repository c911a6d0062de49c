/*
 * Turns the player's colliders into track boxes in two steps. Attach collects them once, those of
 * the pieces into slots and the player's own into the core list; Measure then rebuilds the boxes
 * from the ones still there and enabled. SeatedCount walks the same slots without measuring, to
 * tell when a piece came or went.
 */
#include "autoplay/BodyGauge.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/body/PieceController.h"
#include "game/body/PieceOfBodyPart.h"
#include "game/player/PlayerBase.h"

namespace {
// A body without colliders still takes the room of a head.
constexpr TrackBox kHeadRoom{{-0.3f, -0.3f}, {0.3f, 0.3f}, 0, 1};
}  // namespace

void BodyGauge::Attach(PlayerBase& player) {
  slots_.clear();
  coreColliders_.clear();
  std::vector<PieceController*> controllers;
  player.gameObject().GetComponentsInChildren<PieceController>(controllers, true);
  std::vector<engine::Collider*> colliders;
  for (PieceController* controller : controllers) {
    colliders.clear();
    controller->gameObject().GetComponents<engine::Collider>(colliders);
    const PieceOfBodyPart* piece = controller->PieceOfBodyPart();
    if (!piece) continue;
    // One slot per collider: a piece with two colliders counts twice in SeatedCount and gets two
    // boxes.
    for (engine::Collider* collider : colliders)
      slots_.push_back({controller->Id(), piece->Id(), piece, collider});
  }
  colliders.clear();
  player.gameObject().GetComponents<engine::Collider>(colliders);
  for (engine::Collider* collider : colliders) coreColliders_.emplace_back(collider);
}

bool BodyGauge::Bounds(const engine::Collider* collider, const TrackFrame& frame, engine::Vec2 origin,
                       TrackBox& box) {
  if (!collider || !collider->IsActiveAndEnabled()) return false;
  const engine::PlacedShape placed =
      engine::Place(collider->LocalShape(), collider->transform().WorldMatrix());
  // Only s and u become relative: with the player at s = 42, a collider from 41.7 to 42.3 gives
  // -0.3 to 0.3.
  box = Footprint::BoundsOf(placed, frame).Moved(-origin);
  return true;
}

int BodyGauge::SeatedCount() const {
  int count = 0;
  for (const Slot& slot : slots_) {
    const PieceOfBodyPart* piece = slot.Piece();
    count += piece && piece->Activated();
  }
  return count;
}

void BodyGauge::Measure(const TrackFrame& frame, engine::Vec3 player) {
  const engine::Vec2 origin{player.x, player.y};
  hasPieces_ = false;
  pieceCount_ = 0;
  TrackBox box;
  for (const Slot& slot : slots_) {
    const PieceOfBodyPart* piece = slot.Piece();
    if (!piece || !piece->Activated() || !Bounds(slot.collider.Get(), frame, origin, box)) continue;
    pieces_ = hasPieces_ ? TrackBox::Union(pieces_, box) : box;
    hasPieces_ = true;
    // Beyond kMaxPieces a box still widens pieces_, but gets no entry of its own.
    if (pieceCount_ < kMaxPieces) each_[pieceCount_++] = box;
  }
  bool anyCore = false;
  for (const auto& collider : coreColliders_) {
    if (!Bounds(collider.Get(), frame, origin, box)) continue;
    core_ = anyCore ? TrackBox::Union(core_, box) : box;
    anyCore = true;
  }
  if (!anyCore) core_ = kHeadRoom;
  // Must follow the core's measuring, whose box it copies. hasPieces_ stays false, so callers can
  // still tell a bare body.
  if (!hasPieces_) {
    pieces_ = core_;
    each_[0] = core_;
    pieceCount_ = 1;
  }
}
