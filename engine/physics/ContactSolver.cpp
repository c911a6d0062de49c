/*
 * Turns one body's contact points into changes of its velocity and spin. Prepare makes a row per
 * point with the speeds and masses that stay fixed for the step; Solve then sweeps the rows, each
 * impulse seeing the velocity the previous one left. Bounce reads the same rows and their
 * accumulated impulses, so it needs those of the step's own Solve.
 */
#include "engine/physics/ContactSolver.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float EffectiveMass(const BodyMotion& body, Vec3 arm, Vec3 direction) {
  const Vec3 turn = glm::cross(arm, direction);
  // Speed gained along the direction per unit impulse at the arm. With unit inverse mass and
  // inertia, arm (1,0,0) and direction (0,1,0) give 1 + 1 = 2, so the mass is 0.5.
  const float k = body.inverseMass + glm::dot(turn, body.inverseInertia * turn);
  return k > 0 ? 1 / k : 0;
}

Vec3 PointVelocity(const BodyMotion& body, Vec3 arm) {
  return body.velocity + glm::cross(body.angularVelocity, arm);
}

void ApplyImpulse(BodyMotion& body, Vec3 arm, Vec3 impulse) {
  body.velocity += impulse * body.inverseMass;
  body.angularVelocity += body.inverseInertia * glm::cross(arm, impulse);
}

}  // namespace

void ContactSolver::Prepare(const BodyMotion& body, const std::vector<ContactPoint>& points, float dt,
                            const ContactMaterial& material) {
  rows_.clear();
  inertia_ = glm::inverse(body.inverseInertia);
  rollingImpulse_ = Vec3(0);
  for (const ContactPoint& p : points) {
    Row row;
    row.arm = p.point - body.centre;
    row.normal = p.normal;
    // The helper must not be near parallel to the normal, or their cross product could not be
    // normalised.
    const Vec3 helper = std::abs(p.normal.x) < 0.6f ? axis::kRight : axis::kUp;
    row.tangent[0] = glm::normalize(glm::cross(p.normal, helper));
    row.tangent[1] = glm::cross(p.normal, row.tangent[0]);
    row.normalMass = EffectiveMass(body, row.arm, row.normal);
    for (int k = 0; k < 2; ++k) row.tangentMass[k] = EffectiveMass(body, row.arm, row.tangent[k]);
    // A gap may close within this step; a penetration is pushed out gradually.
    row.approach = glm::dot(PointVelocity(body, row.arm), row.normal);
    // The normal speed to solve for. With dt 0.01, a gap of 0.02 allows closing at 2; a depth of
    // 0.015 with the default material asks for 0.2 outwards.
    row.bias =
        p.depth < 0 ? p.depth / dt : material.correction * std::max(p.depth - material.slop, 0.0f) / dt;
    rows_.push_back(row);
  }
}

void ContactSolver::Solve(BodyMotion& body, const std::vector<ContactPoint>& points, float dt,
                          const ContactMaterial& material) {
  // A piece in the air has nothing to solve, and no rows for the bounce either.
  if (points.empty()) {
    rows_.clear();
    return;
  }
  Prepare(body, points, dt, material);
  for (int pass = 0; pass < material.iterations; ++pass) {
    for (Row& row : rows_) {
      for (int k = 0; k < 2; ++k) {
        const float speed = glm::dot(PointVelocity(body, row.arm), row.tangent[k]);
        // Uses the normal impulse of the pass before, so friction is zero in the first pass.
        const float limit = material.friction * row.normalImpulse;
        const float total = std::clamp(row.tangentImpulse[k] - speed * row.tangentMass[k], -limit, limit);
        ApplyImpulse(body, row.arm, row.tangent[k] * (total - row.tangentImpulse[k]));
        row.tangentImpulse[k] = total;
      }
      const float speed = glm::dot(PointVelocity(body, row.arm), row.normal);
      // The total may shrink but not go below zero: a contact pushes and never pulls.
      const float total = std::max(row.normalImpulse + (row.bias - speed) * row.normalMass, 0.0f);
      ApplyImpulse(body, row.arm, row.normal * (total - row.normalImpulse));
      row.normalImpulse = total;
    }
    if (!rows_.empty()) ResistRolling(body, material);
  }
}

void ContactSolver::ResistRolling(BodyMotion& body, const ContactMaterial& material) {
  float pressed = 0;
  for (const Row& row : rows_) pressed += row.normalImpulse;
  const float limit = material.rollingResistance * pressed;
  // The angular impulse that would stop the spin entirely, on top of what earlier passes applied;
  // its length is then capped.
  Vec3 total = rollingImpulse_ - inertia_ * body.angularVelocity;
  const float size = glm::length(total);
  if (size > limit) total *= limit / size;
  body.angularVelocity += body.inverseInertia * (total - rollingImpulse_);
  rollingImpulse_ = total;
}

void ContactSolver::Bounce(BodyMotion& body, const ContactMaterial& material) {
  for (int pass = 0; pass < material.iterations; ++pass) {
    for (Row& row : rows_) {
      // Slow contacts and those that ended Solve without pressing get no bounce. An approach of -3
      // with restitution 0.2 aims for 0.6.
      if (row.approach > -material.bounceThreshold || row.normalImpulse <= 0) continue;
      const float speed = glm::dot(PointVelocity(body, row.arm), row.normal);
      const float target = -material.restitution * row.approach;
      const float total = std::max(row.normalImpulse + (target - speed) * row.normalMass, 0.0f);
      ApplyImpulse(body, row.arm, row.normal * (total - row.normalImpulse));
      row.normalImpulse = total;
    }
  }
}

}  // namespace engine
