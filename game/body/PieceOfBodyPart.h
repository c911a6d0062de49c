// A piece slot on the character: hidden until a piece is seated. Changes are shown by copies of the piece's
// model: a flying copy into the slot, a debris copy thrown off when hit, and a copy flying to the finish.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/body/BodyTypes.h"
#include "game/body/PieceAnimation.h"

class PlayerCollectionSystem;
namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

class PieceOfBodyPart : public engine::Component {
  ENGINE_COMPONENT(PieceOfBodyPart)

 public:
  bool Activated() const { return _activated; }
  PieceState GetPieceState() const { return _pieceState; }
  BodyPart GetBodyPart() const { return _bodyPart; }
  const PieceAnimation& Animation() const { return _animation; }
  const std::vector<engine::Ref<PieceOfBodyPart>>& NextPieces() const { return _nextPieces; }

  void CreatePiece(engine::Vec3 spawnPosition);
  void DestroyPiece(engine::Vec3 forceDirection, engine::Vec3 position, float force);
  void OnFinish(engine::Vec3 toPosition, const std::vector<engine::Ref<engine::Transform>>& spawnObjects,
                engine::Transform* root);
  void MeshRendererState(bool state);

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;

 private:
  void SetController();
  engine::Routine ToPosition(engine::Ref<engine::Transform> piece);
  engine::Routine ToPosition(engine::Ref<engine::Transform> piece, engine::Vec3 toPosition,
                             std::vector<engine::Ref<engine::Transform>> spawnObjects,
                             engine::Ref<engine::Transform> root);
  void EndSeatingFlight();

  BodyPart _bodyPart = BodyPart::Head;
  PieceState _pieceState = PieceState::None;
  std::vector<engine::Ref<PieceOfBodyPart>> _nextPieces;
  PieceAnimation _animation;
  engine::Ref<engine::Transform> _currentPiece;
  bool _activated = false;
  engine::Ref<PlayerCollectionSystem> _playerCollection;
  engine::Ref<engine::SkinnedMeshRenderer> _meshRenderer;
};
