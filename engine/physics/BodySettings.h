// How a rigid body moves, and what a physics step counted.
#pragma once

namespace engine {

struct BodySettings {
  float mass = 1;
  bool useGravity = true;
  float drag = 0;                // per-second damping of the velocity
  float angularDrag = 0.05f;     // per-second damping of the angular velocity
  float maxAngularVelocity = 7;  // radians per second
  bool isKinematic = false;      // moved from outside; its colliders still report triggers
};

struct StepStats {
  int pairsTested = 0;   // trigger pairs checked (their fattened boxes overlap)
  int shapeTests = 0;    // of those, pairs whose tight boxes overlap too and got the exact shape test
  int contacts = 0;      // pairs alive after the step
  int proxiesMoved = 0;  // broadphase re-insertions
  int triggerEvents = 0;
  int awakeBodies = 0;
};

}  // namespace engine
