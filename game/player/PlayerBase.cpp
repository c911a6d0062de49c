/*
 * Looks up the player's sibling components once at creation and hands them out to other code. The
 * start puts the player on the track first, then starts the body, and sets up the cameras last. A
 * loss stops play, steering and the run together.
 */
#include "game/player/PlayerBase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineFollower.h"
#include "game/audio/SoundManager.h"
#include "game/body/PlayerCollectionSystem.h"
#include "game/camera/CameraControls.h"
#include "game/camera/CameraTrackedObject.h"
#include "game/core/LevelManager.h"
#include "game/core/Vibration.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/UIManager.h"

engine::Transform* PlayerBase::Head() const {
  return _head.Get();
}

PlayerCollectionSystem* PlayerBase::CollectionSystem() const {
  return _collectionSystem.Get();
}

PlayerMovement* PlayerBase::Movement() const {
  return _movement.Get();
}

PlayerAnimation* PlayerBase::Animation() const {
  return _animation.Get();
}

void PlayerBase::VisitFields(engine::FieldVisitor& v) {
  v("_head", _head);
}

void PlayerBase::OnCreate() {
  _collectionSystem = GetComponent<PlayerCollectionSystem>();
  _movement = GetComponent<PlayerMovement>();
  _animation = GetComponent<PlayerAnimation>();
}

// The movement's start moves the player to the spline follower's position, so the body and the
// cameras start from there. Without a camera controller the level still runs, only unfollowed.
void PlayerBase::OnBegin() {
  Movement()->OnStart();
  CollectionSystem()->OnStart();
  CameraControls* cameras = CameraControls::Default();
  if (!cameras) {
    engine::Log::Error("the player found no camera controller: no camera follows it");
    return;
  }
  CameraTrackedObject* tracked = cameras->GetTrackedObject(&transform(), &transform());
  cameras->SetFollowTarget(tracked ? &tracked->transform() : nullptr, nullptr);
  cameras->SetCamera(0);
}

// A missing manager only skips its own part of the loss. Clearing the playing flag halts the
// player's own movement and the steering, but the follower runs along the spline by itself and
// needs its speed set to zero.
void PlayerBase::OnLose() {
  if (UIManager* ui = UIManager::Default()) ui->SetCurState(UIManager::State::Lose);
  if (LevelManager* level = LevelManager::Default()) level->SetPlaying(false);
  if (SoundManager* sound = SoundManager::Default()) sound->Lose();
  Vibration::Lose();
  if (engine::SplineFollower* follower = Movement()->SplineFollower()) follower->SetFollowSpeed(0);
}
