#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "gfx/Gl.h"

namespace gfx {

// The per-instance record of the lit shader, as its `Instances` uniform block holds it (std140): four model
// columns, colour, parameters (x = emission).
struct MeshInstance {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 params;
};

// Instances one draw shows: the length of the shader's `Instances` array.
constexpr std::uint32_t kInstancesPerDraw = 64;
constexpr GLsizeiptr kInstanceBlockBytes = kInstancesPerDraw * sizeof(MeshInstance);
// The uniform block binding the lit shader reads its instances from (the frame's block is at 0).
constexpr GLuint kInstanceBinding = 1;

}  // namespace gfx
