/*
 * Measures the room a player's body takes as two boxes relative to the player: one around the
 * activated pieces, one around the player's own colliders. Attach gathers the colliders once, and
 * Measure reads their current shapes, so Attach must come first and be repeated for another
 * player.
 */
#include "app/common/BodyGauge.h"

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
    for (engine::Collider* collider : colliders) slots_.push_back({controller, collider});
  }
  colliders.clear();
  player.gameObject().GetComponents<engine::Collider>(colliders);
  for (engine::Collider* collider : colliders) coreColliders_.emplace_back(collider);
}

// The first collider that counts replaces the box, dropping the last measurement, and later ones
// widen it. A missing or disabled collider returns false and leaves the box alone, so the next one
// is still the first.
bool BodyGauge::Add(const engine::Collider* collider, const TrackFrame& frame, engine::Vec2 origin,
                    bool first, TrackBox& box) {
  if (!collider || !collider->IsActiveAndEnabled()) return false;
  const engine::PlacedShape placed =
      engine::Place(collider->LocalShape(), collider->transform().WorldMatrix());
  // Taking off the player's position makes the box relative: an edge at x 2.5 with the player at x
  // 2 becomes 0.5.
  const TrackBox bounds = Footprint::Of(placed, frame).Bounds().Moved(-origin);
  box = first ? bounds : TrackBox::Union(box, bounds);
  return true;
}

void BodyGauge::Measure(const TrackFrame& frame, engine::Vec3 player) {
  const engine::Vec2 origin{player.x, player.y};
  hasPieces_ = false;
  for (const Slot& slot : slots_) {
    const PieceController* controller = slot.controller.Get();
    const PieceOfBodyPart* piece = controller ? controller->PieceOfBodyPart() : nullptr;
    if (!piece || !piece->Activated()) continue;
    if (Add(slot.collider.Get(), frame, origin, !hasPieces_, pieces_)) hasPieces_ = true;
  }
  bool anyCore = false;
  for (const auto& collider : coreColliders_)
    if (Add(collider.Get(), frame, origin, !anyCore, core_)) anyCore = true;
  // The core is settled before the pieces, which fall back on it when none is active.
  if (!anyCore) core_ = kHeadRoom;
  if (!hasPieces_) pieces_ = core_;
}
