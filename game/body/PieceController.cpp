/*
 * Holds the link from a collider to its piece slot, set by PieceOfBodyPart on creation and
 * followed by Part on contact.
 */
#include "game/body/PieceController.h"

#include "engine/scene/GameObject.h"
#include "game/body/PieceOfBodyPart.h"

::PieceOfBodyPart* PieceController::PieceOfBodyPart() const {
  return _pieceOfBodyPart.Get();
}

void PieceController::SetPiece(::PieceOfBodyPart* piece) {
  _pieceOfBodyPart = piece;
}

void PieceController::VisitFields(engine::FieldVisitor& v) {
  v("_pieceOfBodyPart", _pieceOfBodyPart);
}
