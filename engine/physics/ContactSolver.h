// Sequential impulses for one moving body against fixed contact points: non-penetration with a little
// restitution and Coulomb friction. Each point keeps its accumulated impulses so that clamping is done on the
// totals, which is what lets a set of corner contacts settle instead of chattering.
//
// Order within a step: Solve (velocities), then the caller moves the body, then Bounce. A contact that was
// still a gap lets the body close it exactly during the step; the bounce is added afterwards, for the next
// step, so debris touches the track before it leaves it again.
#pragma once

#include <glm/mat3x3.hpp>
#include <vector>

#include "engine/physics/ContactPoints.h"

namespace engine {

struct BodyMotion {
  Vec3 centre{0};  // centre of mass, world
  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  float inverseMass = 1;
  glm::mat3 inverseInertia{1};  // world frame
};

struct ContactMaterial {
  float restitution = 0.2f;
  float friction = 0.5f;
  // Below this approach speed a contact does not bounce, so resting debris stays put.
  float bounceThreshold = 1.0f;
  float slop = 0.005f;
  float correction = 0.2f;  // share of the penetration beyond the slop removed per step
  int iterations = 10;
  // Lever arm of the torque that resists rolling, per unit of normal impulse: balls and capsules stop.
  float rollingResistance = 0.05f;
};

class ContactSolver {
 public:
  // Room for a piece resting across a few track pieces, so that a steady step allocates nothing.
  static constexpr std::size_t kRows = 64;
  ContactSolver() { rows_.reserve(kRows); }

  void Solve(BodyMotion& body, const std::vector<ContactPoint>& points, float dt,
             const ContactMaterial& material);
  void Bounce(BodyMotion& body, const ContactMaterial& material);

 private:
  struct Row {
    Vec3 arm{0};
    Vec3 normal{0};
    Vec3 tangent[2];
    float normalMass = 0;
    float tangentMass[2] = {0, 0};
    float bias = 0;
    float approach = 0;  // normal speed before solving (negative: closing)
    float normalImpulse = 0;
    float tangentImpulse[2] = {0, 0};
  };

  void Prepare(const BodyMotion& body, const std::vector<ContactPoint>& points, float dt,
               const ContactMaterial& material);
  void ResistRolling(BodyMotion& body, const ContactMaterial& material);

  std::vector<Row> rows_;
  glm::mat3 inertia_{1};
  Vec3 rollingImpulse_{0};
};

}  // namespace engine
