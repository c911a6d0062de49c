// The player root: gathers the player's components, starts the player in a fixed order once a level has been
// built, and carries out the player's loss.
#pragma once

#include "game/core/Singleton.h"

class PlayerCollectionSystem;
class PlayerMovement;
class PlayerAnimation;
namespace engine {
class Transform;
}

class PlayerBase : public Singleton<PlayerBase> {
  ENGINE_COMPONENT(PlayerBase)

 public:
  engine::Transform* Head() const;
  PlayerCollectionSystem* CollectionSystem() const;
  PlayerMovement* Movement() const;
  PlayerAnimation* Animation() const;
  void OnLose();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnBegin() override;

 private:
  engine::Ref<engine::Transform> _head;
  engine::Ref<PlayerCollectionSystem> _collectionSystem;
  engine::Ref<PlayerMovement> _movement;
  engine::Ref<PlayerAnimation> _animation;
};
