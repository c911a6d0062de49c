// Four floats handled as one value: one SSE instruction each natively, one SIMD instruction in the browser.
// Each lane is computed exactly as the scalar expression in the same order would be, so results keep their
// bits. Most helpers here read the first three lanes only; Spread fills all four.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/core/Math.h"

namespace engine {

using Lanes = float __attribute__((vector_size(16)));
using LaneBits = std::uint32_t __attribute__((vector_size(16)));

inline Lanes ToLanes(Vec3 v) {
  return Lanes{v.x, v.y, v.z, 0};
}

inline Lanes Column(const Mat4& m, int i) {
  Lanes v;
  std::memcpy(&v, &m[i], sizeof v);
  return v;
}

inline Lanes AbsLanes(Lanes v) {
  const LaneBits noSign = {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
  return (Lanes)((LaneBits)v & noSign);
}

inline float Sum3(Lanes v) {
  return v[0] + v[1] + v[2];
}

// One lane copied into all four.
template <int I>
inline Lanes Spread(Lanes v) {
  return __builtin_shufflevector(v, v, I, I, I, I);
}

// (y, z, x) and (z, x, y) with the fourth lane kept: one shuffle each.
inline Lanes Yzx(Lanes v) {
  return __builtin_shufflevector(v, v, 1, 2, 0, 3);
}
inline Lanes Zxy(Lanes v) {
  return __builtin_shufflevector(v, v, 2, 0, 1, 3);
}

// Three columns of three lanes turned into three rows; the rows' fourth lanes are the third column's.
inline void Transpose(Lanes c0, Lanes c1, Lanes c2, Lanes (&row)[3]) {
  const Lanes low = __builtin_shufflevector(c0, c1, 0, 4, 1, 5),
              high = __builtin_shufflevector(c0, c1, 2, 6, 3, 7);
  row[0] = __builtin_shufflevector(low, c2, 0, 1, 4, 7);
  row[1] = __builtin_shufflevector(low, c2, 2, 3, 5, 7);
  row[2] = __builtin_shufflevector(high, c2, 0, 1, 6, 7);
}

// Whether any of the first three lanes of `a` is greater than the same lane of `b`.
inline bool AnyGreater(Lanes a, Lanes b) {
  const auto greater = a > b;
  return (greater[0] | greater[1] | greater[2]) != 0;
}

// Whether any of the first three lanes has a bit set: one look at the lanes, two at a time.
inline bool AnyOfThree(LaneBits bits) {
  using Halves = std::uint64_t __attribute__((vector_size(16)));
  const Halves halves = (Halves)(bits & LaneBits{~0u, ~0u, ~0u, 0});
  return (halves[0] | halves[1]) != 0;
}

}  // namespace engine
