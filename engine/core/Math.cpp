#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
}  // namespace

Quat Identity() {
  return Quat(1, 0, 0, 0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

namespace {
// The world axes are already of unit length: normalising them gives them back as they are.
Quat AboutUnitAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(degrees * kDegToRad, axis);
}
}  // namespace

Quat FromEuler(Vec3 degrees) {
  return AboutUnitAxis(degrees.y, axis::kUp) * AboutUnitAxis(degrees.x, axis::kRight) *
         AboutUnitAxis(degrees.z, axis::kForward);
}

Vec3 ToEuler(Quat q) {
  // Inverse of R = Ry * Rx * Rz: read X from the matrix's m[2][1] term, then Y and Z.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Repeat360(x * kRadToDeg), Repeat360(y * kRadToDeg), Repeat360(z * kRadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  float len = glm::length(forward);
  if (len < 1e-6f) return Identity();
  Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  // The length that is tested is the one normalising divides by.
  float rLength = glm::length(r);
  if (rLength < 1e-6f) {
    r = glm::cross(axis::kForward, f);
    rLength = glm::length(r);
  }
  if (rLength < 1e-6f) {
    r = axis::kRight;
    rLength = 1.0f;
  }
  r = r * (1.0f / rLength);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat Nlerp(Quat a, Quat b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  Quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  return glm::normalize(q);
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float Repeat360(float degrees) {
  // Within a turn either way the remainder is the angle itself; angles read back from rotations always are.
  float r = degrees > -360.0f && degrees < 360.0f ? degrees : std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0;
  return r;
}

bool Approximately(Vec3 a, Vec3 b) {
  return glm::length(a - b) < 1e-5f;
}
bool Approximately(float a, float b) {
  return std::abs(a - b) < 1e-5f * std::max(1.0f, std::abs(a) + std::abs(b));
}

}  // namespace engine
