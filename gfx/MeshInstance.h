#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "gfx/Gl.h"

namespace gfx {

// The per-instance record of the lit shader: four model columns, colour, parameters (x = emission).
struct MeshInstance {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 params;
};

constexpr GLuint kInstanceAttributes = 6;

// Points attributes first .. first + 5 at MeshInstance records starting at byteOffset in the bound
// array buffer.
void PointInstanceAttributes(GLuint first, GLintptr byteOffset);

}  // namespace gfx
