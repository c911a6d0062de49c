/*
 * Appends to a mesh: AddVertex returns the index that the triangle calls expect, and those store
 * indices without checking them against the vertex list.
 */
#include "gfx/MeshData.h"

namespace gfx {

std::uint32_t MeshData::AddVertex(glm::vec3 position, glm::vec3 normal) {
  vertices.push_back({position, normal});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

}  // namespace gfx
