// One stage of the body (the head, an arm, the torso or a leg): its piece slots in fill order, its detail
// slots, how many slots hold a piece and whether it is complete.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldVisitor.h"
#include "game/body/BodyTypes.h"

class PieceOfBodyPart;
class AdditionalDetails;
class PlayerCollectionSystem;

class Step {
 public:
  BodyPart GetBodyPart() const { return _bodyPart; }
  const std::vector<engine::Ref<PieceOfBodyPart>>& Parts() const { return _parts; }
  const std::vector<engine::Ref<AdditionalDetails>>& GetAdditionalDetails() const {
    return _additionalDetails;
  }
  AdditionalDetails* CurrentAdditionalDetails() const;
  int PartsCount() const { return _partsCount; }
  bool Ready() const { return _ready; }

  void UpdatePartsCount(engine::Vec3 spawnPoint, PlayerCollectionSystem& collectionSystem, bool addPart);
  void SetAdditionalDetails(engine::Vec3 spawnPoint);

  void VisitFields(engine::FieldVisitor& v);

 private:
  // The first slot without a piece, in list order or from the last slot back.
  PieceOfBodyPart* FirstFree(bool reversed) const;

  BodyPart _bodyPart = BodyPart::Head;
  std::vector<engine::Ref<PieceOfBodyPart>> _parts;
  std::vector<engine::Ref<AdditionalDetails>> _additionalDetails;
  engine::Ref<AdditionalDetails> _currentAdditionalDetails;
  int32_t _partsCount = 0;
  bool _ready = false;
};
