// A facility that takes part in the frame (tweens, physics, the camera brain). The frame loop calls each
// phase on the systems that take part in it, in the order the systems were created.
#pragma once

namespace engine {

enum class FramePhase { PhysicsTweens, PhysicsStep, FrameTweens, PlaceCameras };
inline constexpr int kFramePhaseCount = 4;

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // Asked once, when the system is made: a system that has nothing to do in a phase is not called in it.
  virtual bool TakesPart(FramePhase phase) const {
    (void)phase;
    return true;
  }
  virtual void PhysicsTweens(float step) { (void)step; }
  virtual void PhysicsStep(float step) { (void)step; }
  virtual void FrameTweens(float deltaTime) { (void)deltaTime; }
  virtual void PlaceCameras(float deltaTime) { (void)deltaTime; }
};

}  // namespace engine
