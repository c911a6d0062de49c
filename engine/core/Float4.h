// Four floats handled as one value, for the narrow phase of the physics (the box-box test, the placement of
// a shape, the enclosing box of a moved box). With HEADSTART_SIMD (the default, the CMake option of that
// name) each operation is one SSE instruction natively and one SIMD instruction in the browser; without it,
// four plain float operations. Each lane is computed exactly as the scalar expression in the same order
// would be, so both builds give the same bits. Most helpers here read the first three lanes only.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/core/Math.h"

#ifndef HEADSTART_SIMD
#define HEADSTART_SIMD 1
#endif

namespace engine {

#if HEADSTART_SIMD

using Float4 = float __attribute__((vector_size(16)));
// A lane mask (all bits set where a comparison holds) or a float's bits.
using Bits4 = std::uint32_t __attribute__((vector_size(16)));

template <typename V>
inline Bits4 AsBits(V v) {
  return __builtin_bit_cast(Bits4, v);
}
inline Float4 AsFloats(Bits4 b) {
  return __builtin_bit_cast(Float4, b);
}

template <int I, int J, int K, int L>
inline Float4 Shuffle(Float4 v) {
  return __builtin_shufflevector(v, v, I, J, K, L);
}
// Lanes 0-3 are `a`'s, 4-7 `b`'s.
template <int I, int J, int K, int L>
inline Float4 Shuffle(Float4 a, Float4 b) {
  return __builtin_shufflevector(a, b, I, J, K, L);
}

#else

struct Bits4 {
  std::uint32_t v[4];
  std::uint32_t operator[](int i) const { return v[i]; }
  friend Bits4 operator&(Bits4 a, Bits4 b) { return {a[0] & b[0], a[1] & b[1], a[2] & b[2], a[3] & b[3]}; }
  friend Bits4 operator|(Bits4 a, Bits4 b) { return {a[0] | b[0], a[1] | b[1], a[2] | b[2], a[3] | b[3]}; }
  friend Bits4 operator~(Bits4 a) { return {~a[0], ~a[1], ~a[2], ~a[3]}; }
  Bits4& operator|=(Bits4 b) { return *this = *this | b; }
};

struct Float4 {
  float v[4];
  float operator[](int i) const { return v[i]; }
  float& operator[](int i) { return v[i]; }
};

namespace float4 {
template <typename Op>
inline Float4 Each(Float4 a, Float4 b, Op op) {
  return {op(a[0], b[0]), op(a[1], b[1]), op(a[2], b[2]), op(a[3], b[3])};
}
template <typename Op>
inline Bits4 Compare(Float4 a, Float4 b, Op op) {
  auto mask = [](bool holds) { return holds ? ~0u : 0u; };
  return {mask(op(a[0], b[0])), mask(op(a[1], b[1])), mask(op(a[2], b[2])), mask(op(a[3], b[3]))};
}
inline Float4 All(float s) {
  return {s, s, s, s};
}
}  // namespace float4

inline Float4 operator+(Float4 a, Float4 b) {
  return float4::Each(a, b, [](float x, float y) { return x + y; });
}
inline Float4 operator-(Float4 a, Float4 b) {
  return float4::Each(a, b, [](float x, float y) { return x - y; });
}
inline Float4 operator*(Float4 a, Float4 b) {
  return float4::Each(a, b, [](float x, float y) { return x * y; });
}
inline Float4 operator/(Float4 a, Float4 b) {
  return float4::Each(a, b, [](float x, float y) { return x / y; });
}
inline Float4 operator-(Float4 a) {
  return {-a[0], -a[1], -a[2], -a[3]};
}
inline Float4 operator+(Float4 a, float s) {
  return a + float4::All(s);
}
inline Float4 operator-(Float4 a, float s) {
  return a - float4::All(s);
}
inline Float4 operator*(Float4 a, float s) {
  return a * float4::All(s);
}
inline Float4 operator+(float s, Float4 a) {
  return float4::All(s) + a;
}
inline Float4 operator-(float s, Float4 a) {
  return float4::All(s) - a;
}
inline Float4 operator*(float s, Float4 a) {
  return float4::All(s) * a;
}
inline Float4& operator+=(Float4& a, Float4 b) {
  return a = a + b;
}
inline Float4& operator-=(Float4& a, Float4 b) {
  return a = a - b;
}
inline Float4& operator*=(Float4& a, float s) {
  return a = a * s;
}
inline Bits4 operator>(Float4 a, Float4 b) {
  return float4::Compare(a, b, [](float x, float y) { return x > y; });
}
inline Bits4 operator<=(Float4 a, Float4 b) {
  return float4::Compare(a, b, [](float x, float y) { return x <= y; });
}
inline Bits4 operator>(Float4 a, float s) {
  return a > float4::All(s);
}

inline Bits4 AsBits(Bits4 b) {
  return b;
}
inline Bits4 AsBits(Float4 v) {
  Bits4 b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}
inline Float4 AsFloats(Bits4 b) {
  Float4 v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

template <int I, int J, int K, int L>
inline Float4 Shuffle(Float4 v) {
  return {v[I], v[J], v[K], v[L]};
}
template <int I, int J, int K, int L>
inline Float4 Shuffle(Float4 a, Float4 b) {
  auto lane = [&](int i) { return i < 4 ? a[i] : b[i - 4]; };
  return {lane(I), lane(J), lane(K), lane(L)};
}

#endif

static_assert(sizeof(Float4) == 16 && sizeof(Bits4) == 16);

inline Float4 ToFloat4(Vec3 v) {
  return Float4{v.x, v.y, v.z, 0};
}

inline Float4 Column(const Mat4& m, int i) {
  Float4 v;
  std::memcpy(&v, &m[i], sizeof v);
  return v;
}

inline Float4 Abs(Float4 v) {
  return AsFloats(AsBits(v) & Bits4{0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff});
}

inline float Sum3(Float4 v) {
  return v[0] + v[1] + v[2];
}

// One lane copied into all four.
template <int I>
inline Float4 Spread(Float4 v) {
  return Shuffle<I, I, I, I>(v);
}

// (y, z, x) and (z, x, y) with the fourth lane kept: one shuffle each.
inline Float4 Yzx(Float4 v) {
  return Shuffle<1, 2, 0, 3>(v);
}
inline Float4 Zxy(Float4 v) {
  return Shuffle<2, 0, 1, 3>(v);
}

// Three columns of three lanes turned into three rows; the rows' fourth lanes are the third column's.
inline void Transpose(Float4 c0, Float4 c1, Float4 c2, Float4 (&row)[3]) {
  const Float4 low = Shuffle<0, 4, 1, 5>(c0, c1), high = Shuffle<2, 6, 3, 7>(c0, c1);
  row[0] = Shuffle<0, 1, 4, 7>(low, c2);
  row[1] = Shuffle<2, 3, 5, 7>(low, c2);
  row[2] = Shuffle<0, 1, 6, 7>(high, c2);
}

// Whether any of the first three lanes has a bit set.
inline bool AnyOfThree(Bits4 bits) {
  return (bits[0] | bits[1] | bits[2]) != 0;
}

// Whether any of the first three lanes of `a` is greater than the same lane of `b`.
inline bool AnyGreater(Float4 a, Float4 b) {
  return AnyOfThree(AsBits(a > b));
}

}  // namespace engine
