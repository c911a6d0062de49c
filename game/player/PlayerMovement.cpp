#include "game/player/PlayerMovement.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineFollower.h"
#include "game/core/LevelManager.h"
#include "game/core/MainData.h"

namespace {
// Per-frame smoothing factors: they are applied once per rendered frame, not scaled by the frame time.
constexpr float kSplineSmoothing = 0.05f;
constexpr float kPositionSmoothing = 0.5f;
constexpr float kTurnSmoothing = 0.1f;

engine::SplineFollower* FindFollower(const engine::Component& self) {
  engine::Scene* scene = self.gameObject().GetScene();
  return scene ? scene->FindObjectOfType<engine::SplineFollower>() : nullptr;
}
}  // namespace

engine::Vec3 PlayerMovement::SplinePosition() const {
  return _splineFollower->transform().Position();
}

engine::Vec3 PlayerMovement::SplineRightDirection() const {
  return _splineFollower->transform().Right();
}

engine::Vec3 PlayerMovement::SplineForwardDirection() const {
  return _splineFollower->transform().Forward();
}

void PlayerMovement::OnCreate() {
  _splineFollower = FindFollower(*this);
}

void PlayerMovement::OnBegin() {
  LookUpFollower();
  SetMoveY(true);
  if (_splineFollower) _splineFollower->SetFollowSpeed(0);
}

// The follower may have been woken after the player in the level's clone: then it is looked up again at the
// first use after creation.
void PlayerMovement::LookUpFollower() {
  if (_splineFollower) return;
  _splineFollower = FindFollower(*this);
  if (!_splineFollower) engine::Log::Error("the player found no spline follower: it will not run");
}

void PlayerMovement::OnStart() {
  LookUpFollower();
  if (!_splineFollower) return;
  smoothSplinePosition = SplinePosition();
  transform().SetPosition(smoothSplinePosition);
}

void PlayerMovement::OnFrame() {
  LevelManager* level = LevelManager::Default();
  if (!level || !level->Playing() || !_splineFollower) return;
  engine::Transform& self = transform();
  smoothSplinePosition += (SplinePosition() - smoothSplinePosition) * kSplineSmoothing;
  engine::Vec3 target = smoothSplinePosition + SplineRightDirection() * _deltaX;
  engine::Vec3 position = self.Position();
  if (!MoveY()) target.y = position.y;
  // Read before the move, which leaves the heading as it is and would have the world pose worked out again.
  const engine::Vec3 forward = self.Forward();
  self.SetPosition(position + (target - position) * kPositionSmoothing);
  self.SetForward(forward + (SplineForwardDirection() - forward) * kTurnSmoothing);
}

void PlayerMovement::MoveX(float x) {
  _deltaX = MainData::Default()->SplineWidth() * x;
}

void PlayerMovement::SetMoveSpeed(bool customValue, float moveSpeed) {
  if (!_splineFollower) return;
  _splineFollower->SetFollowSpeed(customValue ? moveSpeed : MainData::Default()->MoveSpeed());
}

// How far the player stands beside the track point it trails, along the track's right: the steering offset
// once the player has caught up, through bends too. Measured from the follower itself, the trail would add a
// sideways part of its own in every bend.
float PlayerMovement::SideOffset() const {
  if (!_splineFollower) return 0;
  return glm::dot(transform().Position() - smoothSplinePosition, SplineRightDirection());
}

engine::SplineFollower* PlayerMovement::SplineFollower() const {
  return _splineFollower.Get();
}
