/*
 * Runs one detail slot through the states None, InProgress and Ready. CreateDetail launches a
 * loose copy, and ToPosition swaps it for the slot's own mesh once the flight ends. DestroyDetail
 * empties the slot from either filled state, and OnFinish leads through a delay and a shrink to
 * Pop, which removes the slot.
 */
#include "game/body/AdditionalDetails.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/body/LevelRoot.h"
#include "game/body/PieceCopy.h"

namespace {
constexpr float kSeatingTime = 1.0f;
constexpr float kPopShrinkTime = 0.1f;
constexpr float kPopDelayMin = 0.25f;
constexpr float kPopDelayMax = 0.5f;
}  // namespace

void AdditionalDetails::VisitFields(engine::FieldVisitor& v) {
  v("_animation", _animation);
  v("_particles", _particles);
}

void AdditionalDetails::OnCreate() {
  _meshRenderer = GetComponent<engine::MeshRenderer>();
}

void AdditionalDetails::OnBegin() {
  MeshRendererState(false);
}

void AdditionalDetails::MeshRendererState(bool state) {
  if (_meshRenderer) _meshRenderer->SetEnabled(state);
}

void AdditionalDetails::CreateDetail(engine::Vec3 spawnPosition) {
  // Starts half the launch direction away from the pickup: a direction of (2, 0, 0) shifts the
  // copy by one unit.
  _currentDetail = PieceCopy::Make(_animation, spawnPosition + _animation.Direction() * 0.5f, false);
  _detailState = PieceState::InProgress;
  StartRoutine(ToPosition(_currentDetail));
}

// FlyToSeat also ends early when the copy or the seat is missing, so a slot without a model still
// becomes Ready with its mesh shown.
engine::Routine AdditionalDetails::ToPosition(engine::Ref<engine::Transform> detail) {
  co_await PieceCopy::FlyToSeat(detail, _animation, kSeatingTime, false);
  if (detail) engine::Destroy(&detail->gameObject());
  MeshRendererState(true);
  _detailState = PieceState::Ready;
}

// A seated detail has no loose copy, so debris is made at the slot; a detail in flight becomes the
// debris itself.
void AdditionalDetails::DestroyDetail(engine::Vec3 forceDirection, float force) {
  if (_detailState == PieceState::None) return;
  if (_detailState == PieceState::Ready) {
    if (engine::Transform* debris = PieceCopy::Make(_animation, transform().Position(), true))
      PieceCopy::ThrowOff(*debris, forceDirection, force);
  } else {
    if (engine::Transform* flying = _currentDetail.Get()) PieceCopy::ThrowOff(*flying, forceDirection, force);
    // Otherwise ToPosition would run on and show the mesh in a slot that has just been emptied.
    StopAllRoutines();
  }
  MeshRendererState(false);
  _detailState = PieceState::None;
}

void AdditionalDetails::OnFinish() {
  // Each slot draws its own delay, so the details do not all pop at once.
  StartRoutine(OnFinish(engine::Random::Range(kPopDelayMin, kPopDelayMax)));
}

engine::Routine AdditionalDetails::OnFinish(float time) {
  co_await engine::WaitSeconds(time);
  engine::TweenScale(transform(), engine::Vec3(0), kPopShrinkTime).OnComplete([this] { Pop(); }, this);
}

// The effect goes under the level root because this slot's object is destroyed at the end.
void AdditionalDetails::Pop() {
  if (!_particles.empty()) {
    const auto& effect = _particles[engine::Random::Range(0, static_cast<int>(_particles.size()))];
    if (effect) engine::Instantiate(*effect, transform().Position(), engine::Identity(), LevelRoot());
  }
  // A detail still flying in would otherwise hang in the air once its slot is gone.
  if (_detailState == PieceState::InProgress && _currentDetail)
    engine::Destroy(&_currentDetail->gameObject());
  engine::Destroy(&gameObject());
}
