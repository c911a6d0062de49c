/*
 * Describes the MeshInstance layout to GL for whichever vertex array and array buffer are bound at
 * the call.
 */
#include "gfx/MeshInstance.h"

#include <cstddef>
#include <cstdint>

namespace gfx {

void PointInstanceAttributes(GLuint first, GLintptr byteOffset) {
  const auto at = [byteOffset](std::size_t field) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(byteOffset) + field);
  };
  // One attribute holds at most four floats, so the matrix needs four locations. With first = 2,
  // the columns take 2 to 5, color 6 and params 7.
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(first + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          at(offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(first + 4, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                        at(offsetof(MeshInstance, color)));
  glVertexAttribPointer(first + 5, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                        at(offsetof(MeshInstance, params)));
}

}  // namespace gfx
