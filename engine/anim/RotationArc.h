#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// The shorter arc from one rotation key to the next, with what interpolating along it needs that does not
// depend on where between the keys a time lies, so a clip played again and again works it out once per
// pair of keys. At(t) gives the same numbers as glm::slerp(from, to, t). A default arc is the one between two
// identity keys.
class RotationArc {
 public:
  RotationArc() = default;
  RotationArc(const Quat& from, const Quat& to);

  Quat At(float t) const {
    if (straight_)
      return Quat(glm::mix(from_.w, to_.w, t), glm::mix(from_.x, to_.x, t), glm::mix(from_.y, to_.y, t),
                  glm::mix(from_.z, to_.z, t));
    return (std::sin((1.0f - t) * angle_) * from_ + std::sin(t * angle_) * to_) / sinAngle_;
  }
  // Whether At mixes the ends straight, component by component.
  bool Straight() const { return straight_; }

 private:
  Quat from_{1.0f, 0.0f, 0.0f, 0.0f};
  Quat to_{1.0f, 0.0f, 0.0f, 0.0f};  // the second key, negated when that is the shorter way
  float angle_ = 0.0f;
  float sinAngle_ = 0.0f;
  bool straight_ = true;  // keys so close that the sine of the angle is no use as a divisor: a straight mix
};

}  // namespace engine
