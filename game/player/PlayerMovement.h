// Pulls the player every frame towards the spline follower's object, shifted sideways by the steering offset,
// and turns it towards the follower's forward direction. The follower itself moves along the spline.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SplineFollower;
}

class PlayerMovement : public engine::Component {
  ENGINE_COMPONENT(PlayerMovement)

 public:
  engine::Vec3 SplinePosition() const;
  engine::Vec3 SplineRightDirection() const;
  engine::Vec3 SplineForwardDirection() const;
  bool MoveY() const { return _moveY; }
  void SetMoveY(bool moveY) { _moveY = moveY; }
  engine::SplineFollower* SplineFollower() const;
  float SideOffset() const;
  // Where the finger has asked the player to stand beside the track, in world units.
  float Steering() const { return _deltaX; }

  void OnStart();
  void MoveX(float x);
  void SetMoveSpeed(bool customValue, float moveSpeed);

  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

 private:
  void LookUpFollower();

  float _deltaX = 0;
  engine::Vec3 smoothSplinePosition{0, 0, 0};
  engine::Ref<engine::SplineFollower> _splineFollower;
  bool _moveY = true;
};
