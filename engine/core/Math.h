// Math conventions of the engine: Y up, Z forward, X right (left-handed, as the level data is written).
// Euler angles are in degrees and applied Z first, then X, then Y; angles read back lie in [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue, alpha as floats in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace axis {
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
}  // namespace axis

Quat Identity();
Quat AngleAxis(float degrees, Vec3 axis);
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat q);
// The rotation whose forward axis points along `forward` with `up` as near to up as possible.
Quat LookRotation(Vec3 forward, Vec3 up = axis::kUp);
Quat Nlerp(Quat a, Quat b, float t);
// glm::normalize, inline, and without the division for a rotation already of unit length to the last bit
// (it would divide by exactly 1): most rotations set and mixed every frame are.
inline Quat Normalized(Quat q) {
  return glm::dot(q, q) == 1.0f ? q : glm::normalize(q);
}

float Clamp01(float v);
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(Color a, Color b, float t);
float Repeat360(float degrees);
// Vectors closer than 1e-5 count as equal, as the game compares sides.
bool Approximately(Vec3 a, Vec3 b);
bool Approximately(float a, float b);

}  // namespace engine
