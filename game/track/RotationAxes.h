// The unit vector of a barrier's rotation axis by its number: y 0, x 1, z 2. Any other number gives the zero
// vector, which turns nothing.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Wrenfold::BarrierTransitions {

inline engine::Vec3 AxisVector(int32_t axis) {
  switch (axis) {
    case 0:
      return engine::axis::kUp;
    case 1:
      return engine::axis::kRight;
    case 2:
      return engine::axis::kForward;
    default:
      return {0, 0, 0};
  }
}

}  // namespace Wrenfold::BarrierTransitions
