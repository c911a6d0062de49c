// A facility that takes part in the frame (tweens, physics, the camera brain). The frame loop calls each
// phase on every system of the scene, in the order the systems were created.
#pragma once

namespace engine {

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void PhysicsTweens(float step) { (void)step; }
  virtual void PhysicsStep(float step) { (void)step; }
  virtual void FrameTweens(float deltaTime) { (void)deltaTime; }
  virtual void PlaceCameras(float deltaTime) { (void)deltaTime; }
};

}  // namespace engine
