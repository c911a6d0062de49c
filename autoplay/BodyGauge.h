// The room the player's body takes on the track, measured from its colliders every frame: the seated piece
// slots (what obstacles knock off and what collects items) and the player's own collider (what falls into
// gaps and springs jump plates). Boxes are relative to the player's position along and across the track;
// heights are above the spline.
#pragma once

#include <array>
#include <vector>

#include "autoplay/Footprint.h"
#include "engine/core/Ref.h"

class PieceController;
class PieceOfBodyPart;
class PlayerBase;
namespace engine {
class Collider;
}

class BodyGauge {
 public:
  static constexpr int kMaxPieces = 48;

  // Finds the player's colliders; once per attempt (it allocates).
  void Attach(PlayerBase& player);
  // Measures the boxes in the track frame at the player's distance; `player` is the player's (s, u, h).
  void Measure(const TrackFrame& frame, engine::Vec3 player);

  // The seated pieces now, without measuring them.
  int SeatedCount() const;
  bool HasPieces() const { return hasPieces_; }
  // The bounds of all seated pieces together.
  const TrackBox& Pieces() const { return pieces_; }
  // Each seated piece on its own (as many as fit).
  int PieceCount() const { return pieceCount_; }
  const TrackBox& Piece(int index) const { return each_[index]; }
  const TrackBox& Core() const { return core_; }

 private:
  // A slot's piece is set when its controller is made and never changes; both are kept as pointers, which
  // are read only while their ids still stand, as the seated count is asked for every few frames.
  struct Slot {
    engine::ObjectId controllerId;
    engine::ObjectId pieceId;
    const PieceOfBodyPart* piece = nullptr;
    engine::Ref<engine::Collider> collider;
    // The piece while it and its controller last.
    const PieceOfBodyPart* Piece() const {
      return engine::Object::IsGone(controllerId) || engine::Object::IsGone(pieceId) ? nullptr : piece;
    }
  };
  static bool Bounds(const engine::Collider* collider, const TrackFrame& frame, engine::Vec2 origin,
                     TrackBox& box);

  std::vector<Slot> slots_;
  std::vector<engine::Ref<engine::Collider>> coreColliders_;
  TrackBox pieces_;
  std::array<TrackBox, kMaxPieces> each_{};
  int pieceCount_ = 0;
  TrackBox core_;
  bool hasPieces_ = false;
};
