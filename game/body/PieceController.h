// The contact marker on a piece slot's collider: items and obstacles that touch the collider find the slot
// through it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class PieceOfBodyPart;

class PieceController : public engine::Component {
  ENGINE_COMPONENT(PieceController)

 public:
  ::PieceOfBodyPart* PieceOfBodyPart() const;
  void SetPiece(::PieceOfBodyPart* piece);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<::PieceOfBodyPart> _pieceOfBodyPart;
};
