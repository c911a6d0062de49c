#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace gfx {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// A triangle list on the CPU side. Triangles wind so that cross(b - a, c - a) points out of the surface.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t AddVertex(glm::vec3 position, glm::vec3 normal);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Two triangles a-b-c and a-c-d.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

}  // namespace gfx
