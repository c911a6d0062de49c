// The body model: six stages in the current fill order, the body shape and side derived from them, adding and
// losing pieces, decorations, and the hand-off of every piece to the finish column.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/body/BodyTypes.h"
#include "game/body/Step.h"

class PlayerAnimation;
class PlayerCollisions;
class PieceOfBodyPart;
class CollectText;
namespace engine {
class GameObject;
class ParticleEffect;
class Transform;
}  // namespace engine

class PlayerCollectionSystem : public engine::Component {
  ENGINE_COMPONENT(PlayerCollectionSystem)

 public:
  void OnStart();
  void AddPart(engine::Vec3 spawnPoint);
  void AddAdditionalDetail(engine::Vec3 spawnPoint);
  void RemovePart(BodyPart bodyPart, engine::Vec3 position, bool useParticle);
  BodyState CurrentBodyState() const;
  engine::Vec3 BodyPartSide() const;
  bool PlayerDead() const;
  bool PlayerReady() const;
  std::vector<PieceOfBodyPart*> ActivePieces() const;
  void OnFinish(const std::vector<engine::Vec3>& toPosition,
                const std::vector<engine::Ref<engine::Transform>>& spawnObjects, engine::Transform* root);

  CollectText* GetCollectText() const;
  void SetCollectText(CollectText* text);
  bool ClassicList() const { return _classicList; }
  const std::vector<Step>& Steps() const { return _steps; }

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;

 private:
  void ReversSteps();
  // Put the steps in the classic order (head down) or the reversed one (left leg up), in place.
  void HeadToLeftLeg();
  void LeftLegToHead();
  const Step* StepOf(BodyPart part) const;
  bool StepReady(BodyPart part) const;
  void PlayHitFeedback(engine::Vec3 position, bool useParticle, int effect);
  // Hands the new shape and side to the animation and the collider.
  void RefreshShape();
  engine::Routine FinishRoutine(std::vector<engine::Ref<PieceOfBodyPart>> pieces,
                                std::vector<engine::Vec3> toPosition,
                                std::vector<engine::Ref<engine::Transform>> spawnObjects,
                                engine::Ref<engine::Transform> root);

  std::vector<Step> _steps;
  std::vector<engine::Ref<engine::ParticleEffect>> _particlesOnDestroy;
  engine::Ref<engine::ParticleEffect> _particleOnDeath;
  engine::Ref<engine::ParticleEffect> _currentParticle;
  engine::Ref<PlayerAnimation> _animation;
  engine::Ref<PlayerCollisions> _collisions;
  engine::Ref<CollectText> _collectText;
  bool _classicList = true;
};
