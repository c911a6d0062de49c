/*
 * Tracks one body stage as pieces come and go. An added piece goes into the first free slot and
 * raises the count, and the stage is ready once the count matches the length of the slot list. A
 * loss lowers the count and drops both the ready flag and the decoration, but it does not touch
 * the slots themselves.
 */
#include "game/body/Step.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/body/AdditionalDetails.h"
#include "game/body/PieceOfBodyPart.h"
#include "game/body/PlayerCollectionSystem.h"

namespace {
// A loss knocks the stage's decoration off with this push.
constexpr engine::Vec3 kDetailForceDirection{1, 5, 1};
constexpr float kDetailForce = 2;
}  // namespace

void Step::VisitFields(engine::FieldVisitor& v) {
  v("_bodyPart", _bodyPart);
  v("_parts", _parts);
  v("_additionalDetails", _additionalDetails);
}

AdditionalDetails* Step::CurrentAdditionalDetails() const {
  return _currentAdditionalDetails.Get();
}

void Step::UpdatePartsCount(engine::Vec3 spawnPoint, PlayerCollectionSystem& collectionSystem, bool addPart) {
  if (!addPart) {
    _ready = false;
    _partsCount -= 1;
    if (AdditionalDetails* detail = CurrentAdditionalDetails()) {
      detail->DestroyDetail(kDetailForceDirection, kDetailForce);
      // Cleared so that the next loss does not knock the same decoration off again.
      _currentAdditionalDetails = nullptr;
    }
    return;
  }
  // The torso fills from its last slot while the body grows from the legs up.
  bool reversed = _bodyPart == BodyPart::Body && !collectionSystem.ClassicList();
  PieceOfBodyPart* slot = FirstFree(reversed);
  // With no free slot the count stays as it is. With three slots, the third piece makes the stage
  // ready.
  if (!slot) return;
  slot->CreatePiece(spawnPoint);
  _partsCount += 1;
  if (_partsCount == static_cast<int>(_parts.size())) _ready = true;
}

void Step::SetAdditionalDetails(engine::Vec3 spawnPoint) {
  if (_additionalDetails.empty()) return;
  // The list size has to be an exclusive upper bound: three entries give index 0, 1 or 2.
  _currentAdditionalDetails =
      _additionalDetails[engine::Random::Range(0, static_cast<int>(_additionalDetails.size()))];
  if (AdditionalDetails* detail = CurrentAdditionalDetails()) detail->CreateDetail(spawnPoint);
}

PieceOfBodyPart* Step::FirstFree(bool reversed) const {
  auto free = [](const engine::Ref<PieceOfBodyPart>& slot) { return slot && !slot->Activated(); };
  if (reversed) {
    for (auto it = _parts.rbegin(); it != _parts.rend(); ++it)
      if (free(*it)) return it->Get();
  } else {
    for (const auto& slot : _parts)
      if (free(slot)) return slot.Get();
  }
  return nullptr;
}
