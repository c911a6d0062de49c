/*
 * Runs one piece slot from launch to loss or finish. CreatePiece sends a copy flying in, and
 * ToPosition replaces it with the slot's mesh. DestroyPiece empties the slot, reports the loss to
 * the player's collection system and passes the hit on to the slots in _nextPieces. OnFinish sends
 * a fresh copy to a fixed target, where the longer ToPosition lays two objects and raises the
 * finish's piece count.
 */
#include "game/body/PieceOfBodyPart.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/body/PieceController.h"
#include "game/body/PieceCopy.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/player/PlayerBase.h"
#include "game/track/Finish.h"
#include "game/track/Multiplier.h"

namespace {
constexpr float kSeatingTime = 0.75f;
constexpr float kFinishFlightTime = 0.5f;
// Replaces the original force for the pieces further along the chain, however hard the first one
// was hit.
constexpr float kChainForce = 1;
}  // namespace

void PieceOfBodyPart::VisitFields(engine::FieldVisitor& v) {
  v("_bodyPart", _bodyPart);
  v("_nextPieces", _nextPieces);
  v("_animation", _animation);
}

void PieceOfBodyPart::OnCreate() {
  _meshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
  SetController();
}

void PieceOfBodyPart::OnBegin() {
  PlayerBase* player = PlayerBase::Default();
  _playerCollection = player ? player->CollectionSystem() : nullptr;
  MeshRendererState(false);
}

// Puts the contact marker on the seat if it has a box collider, otherwise on the seat's first
// child. A seat with neither gets no marker, so a touching item cannot find this slot.
void PieceOfBodyPart::SetController() {
  engine::Transform* seat = _animation.RootTransform();
  if (!seat) return;
  engine::GameObject* holder = nullptr;
  if (seat->GetComponent<engine::BoxCollider>())
    holder = &seat->gameObject();
  else if (seat->ChildCount() > 0)
    holder = &seat->GetChild(0)->gameObject();
  if (holder) holder->AddComponent<PieceController>()->SetPiece(this);
}

void PieceOfBodyPart::MeshRendererState(bool state) {
  if (_meshRenderer) _meshRenderer->SetEnabled(state);
}

void PieceOfBodyPart::CreatePiece(engine::Vec3 spawnPosition) {
  // Set at launch, not at landing, so a piece in flight can already collect items and is counted
  // among the active pieces at the finish.
  _activated = true;
  _currentPiece = PieceCopy::Make(_animation, spawnPosition + _animation.Direction() * 0.5f, false);
  _pieceState = PieceState::InProgress;
  StartRoutine(ToPosition(_currentPiece));
}

// The copy goes and the mesh appears in the same step, so the piece does not blink out between
// them.
engine::Routine PieceOfBodyPart::ToPosition(engine::Ref<engine::Transform> piece) {
  co_await PieceCopy::FlyToSeat(piece, _animation, kSeatingTime, true);
  if (piece) engine::Destroy(&piece->gameObject());
  MeshRendererState(true);
  _pieceState = PieceState::Ready;
}

// `position` only places the hit effect; the debris starts at the slot itself. An empty slot
// returns early, so it neither reports a loss nor passes the hit on.
void PieceOfBodyPart::DestroyPiece(engine::Vec3 forceDirection, engine::Vec3 position, float force) {
  _activated = false;
  PieceState state = _pieceState;
  if (state == PieceState::None) return;
  // Cleared before the chain is walked, so a chain that loops back here ends instead of recursing.
  _pieceState = PieceState::None;
  PlayerCollectionSystem* collection = _playerCollection.Get();
  if (state == PieceState::Ready) {
    if (collection) collection->RemovePart(_bodyPart, position, true);
    if (engine::Transform* debris = PieceCopy::Make(_animation, transform().Position(), true))
      PieceCopy::ThrowOff(*debris, forceDirection, force);
  } else {
    // No hit particle for a piece that was never seated; the loss itself still counts.
    if (collection) collection->RemovePart(_bodyPart, position, false);
    if (engine::Transform* flying = _currentPiece.Get()) PieceCopy::ThrowOff(*flying, forceDirection, force);
    // Keeps ToPosition from destroying the thrown copy early and showing the mesh in an emptied
    // slot.
    StopAllRoutines();
  }
  MeshRendererState(false);
  for (const engine::Ref<PieceOfBodyPart>& next : _nextPieces)
    if (PieceOfBodyPart* slot = next.Get())
      slot->DestroyPiece(forceDirection, slot->transform().Position(), kChainForce);
}

void PieceOfBodyPart::OnFinish(engine::Vec3 toPosition,
                               const std::vector<engine::Ref<engine::Transform>>& spawnObjects,
                               engine::Transform* root) {
  // Comes before the finish routine is started, because it stops every routine of this slot and
  // would stop that one too.
  if (_pieceState == PieceState::InProgress) EndSeatingFlight();
  engine::Transform* seat = _animation.RootTransform();
  engine::Vec3 from = seat ? seat->Position() : transform().Position();
  engine::Ref<engine::Transform> copy = PieceCopy::Make(_animation, from, false);
  // The copy stands in for the slot's mesh from here on.
  MeshRendererState(false);
  StartRoutine(ToPosition(copy, toPosition, spawnObjects, root));
}

// The piece is handed to the finish mid-flight: its flying copy goes now, or it would land and show the
// slot's mesh again on a body that has given the piece away.
void PieceOfBodyPart::EndSeatingFlight() {
  StopAllRoutines();
  if (engine::Transform* flying = _currentPiece.Get()) engine::Destroy(&flying->gameObject());
  // The slot still owns its piece, so it counts as seated although the landing was cut short.
  _pieceState = PieceState::Ready;
}

// The list is taken by value and the objects as references because the routine outlives the call
// that started it: the caller's list may be gone and the objects destroyed by the time they are
// used.
engine::Routine PieceOfBodyPart::ToPosition(engine::Ref<engine::Transform> piece, engine::Vec3 toPosition,
                                            std::vector<engine::Ref<engine::Transform>> spawnObjects,
                                            engine::Ref<engine::Transform> root) {
  if (piece) {
    const engine::Vec3 startPosition = piece->Position();
    const engine::Vec3 startAngles = piece->EulerAngles();
    if (piece->ChildCount() > 0)
      engine::TweenLocalRotateAxis(*piece->GetChild(0), engine::axis::kForward, 360, kFinishFlightTime);
    // The copy is checked again after each wait, since it may be destroyed in between.
    for (float t = 0; t < kFinishFlightTime && piece; t += engine::Time::FixedDeltaTime()) {
      float fraction = t / kFinishFlightTime;
      engine::Transform* seat = _animation.RootTransform();
      // The target is fixed, unlike the seat in the seating flight: at t = 0.25 of 0.5 s the copy
      // is halfway there.
      piece->SetPosition(engine::Lerp(startPosition, toPosition, fraction));
      if (seat) piece->SetEulerAngles(engine::Lerp(startAngles, seat->EulerAngles(), fraction));
      co_await engine::NextPhysicsStep();
    }
  }
  // Reached even when there was no copy to fly, so a slot without a model still lays its objects
  // and adds to the count.
  if (root && !spawnObjects.empty()) {
    float side = 1;
    for (int brick = 0; brick < 2; ++brick) {
      // Flipped before the draw, so the first object goes to the left and the second to the right.
      // A missing entry leaves its own side empty without moving the other.
      side = -side;
      const auto& spawn = spawnObjects[engine::Random::Range(0, static_cast<int>(spawnObjects.size()))];
      if (!spawn) continue;
      engine::Vec3 at = toPosition + root->Right() * side;
      engine::Transform& clone =
          engine::Instantiate(spawn->gameObject(), at, engine::Identity(), root.Get())->transform();
      engine::Vec3 angles = root->EulerAngles();
      // A quarter turn from the root about the vertical axis: a root at yaw 30 gives 120.
      clone.SetEulerAngles({angles.x, angles.y + 90, angles.z});
    }
  }
  if (piece) engine::Destroy(&piece->gameObject());
  if (Finish* finish = Finish::Default()) finish->SetPieceCount(finish->PieceCount() + 1);
}
