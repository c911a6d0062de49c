/*
 * Grows and shrinks the player's body through a list of steps whose order decides where the next
 * piece goes. AddPart reorders the list and feeds the first step that is not ready; RemovePart
 * takes from the step of the part that was hit. Both then derive a body state from the ready steps
 * and hand it to the animation and the collider, unless the loss left no pieces, which ends the
 * run instead. OnCreate has to find those two components before OnStart adds the starting pieces,
 * or their shape would reach neither. At the finish a routine sends the active pieces off one by
 * one.
 */
#include "game/body/PlayerCollectionSystem.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/SoundManager.h"
#include "game/body/AdditionalDetails.h"
#include "game/body/LevelRoot.h"
#include "game/body/PieceOfBodyPart.h"
#include "game/camera/CameraControls.h"
#include "game/core/MainData.h"
#include "game/core/Vibration.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerCollisions.h"
#include "game/ui/CollectText.h"

namespace {
using Order = std::array<BodyPart, 6>;
constexpr Order kHeadToLeftLeg{BodyPart::Head, BodyPart::RightHand, BodyPart::LeftHand,
                               BodyPart::Body, BodyPart::RightLeg,  BodyPart::LeftLeg};
constexpr Order kLeftLegToHead{BodyPart::LeftLeg,  BodyPart::RightLeg,  BodyPart::Body,
                               BodyPart::LeftHand, BodyPart::RightHand, BodyPart::Head};
constexpr float kShapeFade = 0.25f;
constexpr float kFinishInterval = 0.1f;
constexpr engine::Vec3 kDeathEffectLift{0, 1, 0};

// Puts the steps in `order` in place: each body part's first step moves to its place in the order. Steps of a
// part the order does not reach stay behind, in their old order.
void Arrange(std::vector<Step>& steps, const Order& order) {
  // Steps before `next` are already placed, so each search starts there. For Body, Head, LeftLeg
  // and the head-first order, Head moves to place 0, the absent hands use no place, and Body and
  // LeftLeg are then found at 1 and 2.
  size_t next = 0;
  for (BodyPart part : order) {
    auto found = std::find_if(steps.begin() + next, steps.end(),
                              [part](const Step& step) { return step.GetBodyPart() == part; });
    if (found == steps.end()) continue;
    // A rotation, not a swap: the steps jumped over shift back by one and keep their relative
    // order.
    std::rotate(steps.begin() + next, found, found + 1);
    ++next;
  }
}
}  // namespace

void PlayerCollectionSystem::VisitFields(engine::FieldVisitor& v) {
  v("_steps", _steps);
  v("_particlesOnDestroy", _particlesOnDestroy);
  v("_particleOnDeath", _particleOnDeath);
}

void PlayerCollectionSystem::OnCreate() {
  _animation = GetComponent<PlayerAnimation>();
  _collisions = GetComponent<PlayerCollisions>();
  _classicList = true;
}

void PlayerCollectionSystem::OnStart() {
  // Starting pieces take the same path as collected ones, so the order and shape are worked out
  // anew after each; a count of 0 adds nothing.
  for (int i = 0; i < MainData::Default()->StartPartsCount(); ++i) AddPart(transform().Position());
}

const Step* PlayerCollectionSystem::StepOf(BodyPart part) const {
  for (const Step& step : _steps)
    if (step.GetBodyPart() == part) return &step;
  return nullptr;
}

// A part without a step counts as not ready.
bool PlayerCollectionSystem::StepReady(BodyPart part) const {
  const Step* step = StepOf(part);
  return step && step->Ready();
}

// Chooses the filling order from what is left of the body. Without a head piece but with a ready
// leg, it grows upwards from the legs: if only the right leg is ready, the left leg is next. In
// the other cases that reorder, such as an empty body or a head with one leg, it fills from the
// head down. The head needs just one piece to count here, while a leg must be ready.
void PlayerCollectionSystem::ReversSteps() {
  const Step* head = StepOf(BodyPart::Head);
  bool headHoldsPiece = head && head->PartsCount() >= 1;
  bool rightLeg = StepReady(BodyPart::RightLeg);
  bool leftLeg = StepReady(BodyPart::LeftLeg);
  // Head and both legs are present, so the current order stays, whichever it is.
  if (headHoldsPiece && rightLeg && leftLeg) return;
  if (!headHoldsPiece && (rightLeg || leftLeg)) {
    LeftLegToHead();
    _classicList = false;
  } else {
    HeadToLeftLeg();
    _classicList = true;
  }
}

void PlayerCollectionSystem::HeadToLeftLeg() {
  Arrange(_steps, kHeadToLeftLeg);
}

void PlayerCollectionSystem::LeftLegToHead() {
  Arrange(_steps, kLeftLegToHead);
}

void PlayerCollectionSystem::AddPart(engine::Vec3 spawnPoint) {
  ReversSteps();
  auto open = std::find_if(_steps.begin(), _steps.end(), [](const Step& step) { return !step.Ready(); });
  // With every step ready there is no open one, and the piece changes nothing in the body.
  if (open != _steps.end()) open->UpdatePartsCount(spawnPoint, *this, true);
  RefreshShape();
}

// Decorates one step per call: the first in the current order that has detail slots and no current
// detail. When none is left, the call does nothing.
void PlayerCollectionSystem::AddAdditionalDetail(engine::Vec3 spawnPoint) {
  for (Step& step : _steps) {
    if (step.GetAdditionalDetails().empty() || step.CurrentAdditionalDetails()) continue;
    step.SetAdditionalDetails(spawnPoint);
    return;
  }
}

void PlayerCollectionSystem::RemovePart(BodyPart bodyPart, engine::Vec3 position, bool useParticle) {
  auto step = std::find_if(_steps.begin(), _steps.end(),
                           [bodyPart](const Step& s) { return s.GetBodyPart() == bodyPart; });
  if (step != _steps.end()) step->UpdatePartsCount(engine::Vec3(0), *this, false);
  // Drawn on every loss, used or not, so the random sequence does not depend on the feedback.
  int effect = engine::Random::Range(0, static_cast<int>(_particlesOnDestroy.size()));
  // Checked right after the count changes. Death returns before the hit feedback and RefreshShape,
  // so the animation and collider keep the shape from before this loss.
  if (PlayerDead()) {
    if (PlayerBase* player = PlayerBase::Default()) player->OnLose();
    if (_particleOnDeath)
      engine::Instantiate(*_particleOnDeath, transform().Position() + kDeathEffectLift, engine::Identity(),
                          LevelRoot());
    return;
  }
  // While the last hit's effect is still held, further hits give no shake, sound or vibration, but
  // the shape is refreshed all the same.
  if (!_currentParticle) PlayHitFeedback(position, useParticle, effect);
  RefreshShape();
}

void PlayerCollectionSystem::PlayHitFeedback(engine::Vec3 position, bool useParticle, int effect) {
  if (CameraControls* cameras = CameraControls::Default()) cameras->CameraShake();
  if (SoundManager* sound = SoundManager::Default()) sound->Damage();
  Vibration::Hit();
  // The size test also covers an empty effect list, where index 0 is already out of range. Shake,
  // sound and vibration have happened by then, so they do not depend on the effect.
  if (!useParticle || effect >= static_cast<int>(_particlesOnDestroy.size())) return;
  if (engine::ParticleEffect* hit = _particlesOnDestroy[effect].Get())
    _currentParticle = engine::Instantiate(*hit, position, engine::Identity(), LevelRoot());
}

void PlayerCollectionSystem::RefreshShape() {
  BodyState state = CurrentBodyState();
  if (_animation) _animation->UpdateStateAnimation(state, BodyPartSide(), kShapeFade);
  if (_collisions) _collisions->UpdateStateCollider(state);
}

// Only ready steps count, and legs outrank arms: two hands and one leg give OneLeg. A body with no
// ready limb is OnlyHead, even if its Body step is ready.
BodyState PlayerCollectionSystem::CurrentBodyState() const {
  int arms = 0, legs = 0;
  for (const Step& step : _steps) {
    if (!step.Ready()) continue;
    BodyPart part = step.GetBodyPart();
    if (part == BodyPart::RightHand || part == BodyPart::LeftHand) ++arms;
    if (part == BodyPart::RightLeg || part == BodyPart::LeftLeg) ++legs;
  }
  if (legs == 1) return BodyState::OneLeg;
  if (legs == 2) return BodyState::TwoLegs;
  if (arms == 1) return BodyState::OneHand;
  if (arms == 2) return BodyState::TwoHands;
  return BodyState::OnlyHead;
}

// The side of the single limb that defines the state, right positive and left negative; zero for
// the other states. With one ready leg the hands are not looked at.
engine::Vec3 PlayerCollectionSystem::BodyPartSide() const {
  BodyState state = CurrentBodyState();
  BodyPart right, left;
  if (state == BodyState::OneHand) {
    right = BodyPart::RightHand, left = BodyPart::LeftHand;
  } else if (state == BodyState::OneLeg) {
    right = BodyPart::RightLeg, left = BodyPart::LeftLeg;
  } else {
    return engine::Vec3(0);
  }
  if (StepReady(right)) return engine::axis::kRight;
  if (StepReady(left)) return -engine::axis::kRight;
  return engine::Vec3(0);
}

// Looks at piece counts, not readiness: a single piece in an unfinished step keeps the player
// alive. An empty step list counts as dead, and as ready in PlayerReady.
bool PlayerCollectionSystem::PlayerDead() const {
  return std::all_of(_steps.begin(), _steps.end(), [](const Step& step) { return step.PartsCount() <= 0; });
}

bool PlayerCollectionSystem::PlayerReady() const {
  return std::all_of(_steps.begin(), _steps.end(), [](const Step& step) { return step.Ready(); });
}

// Pieces come in the current step order, which also decides which piece gets which finish
// position.
std::vector<PieceOfBodyPart*> PlayerCollectionSystem::ActivePieces() const {
  std::vector<PieceOfBodyPart*> pieces;
  for (const Step& step : _steps)
    for (const engine::Ref<PieceOfBodyPart>& slot : step.Parts())
      if (slot && slot->Activated()) pieces.push_back(slot.Get());
  return pieces;
}

void PlayerCollectionSystem::OnFinish(const std::vector<engine::Vec3>& toPosition,
                                      const std::vector<engine::Ref<engine::Transform>>& spawnObjects,
                                      engine::Transform* root) {
  for (const Step& step : _steps)
    if (AdditionalDetails* detail = step.CurrentAdditionalDetails()) detail->OnFinish();
  std::vector<engine::Ref<PieceOfBodyPart>> pieces;
  // Held as Refs because the routine runs on over many frames, in which a piece may be destroyed.
  for (PieceOfBodyPart* piece : ActivePieces()) pieces.emplace_back(piece);
  StartRoutine(FinishRoutine(std::move(pieces), toPosition, spawnObjects, root));
}

// The lists are taken by value: the routine outlives the call that starts it, and references to
// the caller's vectors could dangle after the first wait.
engine::Routine PlayerCollectionSystem::FinishRoutine(
    std::vector<engine::Ref<PieceOfBodyPart>> pieces, std::vector<engine::Vec3> toPosition,
    std::vector<engine::Ref<engine::Transform>> spawnObjects, engine::Ref<engine::Transform> root) {
  // The finish gives one position per piece; a shorter list lays out only as many.
  size_t count = std::min(pieces.size(), toPosition.size());
  for (size_t i = 0; i < count; ++i) {
    // A piece that is gone by its turn is skipped, but its sound and pause remain, so the rhythm
    // holds: the fifth piece starts about 0.4 s after the first.
    if (PieceOfBodyPart* piece = pieces[i].Get()) piece->OnFinish(toPosition[i], spawnObjects, root.Get());
    if (SoundManager* sound = SoundManager::Default()) sound->Collect();
    co_await engine::WaitSeconds(kFinishInterval);
  }
}

CollectText* PlayerCollectionSystem::GetCollectText() const {
  return _collectText.Get();
}

void PlayerCollectionSystem::SetCollectText(CollectText* text) {
  _collectText = text;
}
