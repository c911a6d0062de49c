/*
 * Works out the sign, angle and sine of an arc once, for At to reuse.
 */
#include "engine/anim/RotationArc.h"

#include <limits>

namespace engine {

RotationArc::RotationArc(const Quat& from, const Quat& to) : from_(from), to_(to) {
  float cosAngle = glm::dot(from, to);
  if (cosAngle < 0.0f) {
    to_ = -to;
    cosAngle = -cosAngle;
  }
  // Near 1 the sine nears zero; At then mixes straight and never divides by sinAngle_.
  straight_ = cosAngle > 1.0f - std::numeric_limits<float>::epsilon();
  if (straight_) return;
  angle_ = std::acos(cosAngle);
  sinAngle_ = std::sin(angle_);
}

}  // namespace engine
