#include "gfx/MeshBuilder.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace gfx {
namespace {

// One flat face around centre with edge half-vectors u and v; cross(u, v) is its normal.
void AddFace(MeshData& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
  // The corners run a, b, c, d so that cross(b - a, c - a) equals 4 * cross(u, v), which makes the
  // winding agree with this normal.
  const glm::vec3 normal = glm::normalize(glm::cross(u, v));
  const auto a = mesh.AddVertex(centre - u - v, normal);
  const auto b = mesh.AddVertex(centre + u - v, normal);
  const auto c = mesh.AddVertex(centre + u + v, normal);
  const auto d = mesh.AddVertex(centre - u + v, normal);
  mesh.AddQuad(a, b, c, d);
}

struct Ring {
  float polar;  // angle from +Y
  float lift;   // offset along Y of the whole ring
};

// A surface of revolution of rounded rings: a sphere with no lift, a capsule when the two halves are
// lifted apart. Every ring holds segments + 1 vertices so that the seam has its own copy.
MeshData BuildRings(const std::vector<Ring>& rings, int segments, float radius) {
  MeshData mesh;
  for (const Ring& ring : rings) {
    for (int j = 0; j <= segments; ++j) {
      const float azimuth = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
      const glm::vec3 normal(std::sin(ring.polar) * std::cos(azimuth), std::cos(ring.polar),
                             std::sin(ring.polar) * std::sin(azimuth));
      mesh.AddVertex(normal * radius + glm::vec3(0, ring.lift, 0), normal);
    }
  }
  // Vertices lie ring after ring. With 24 segments the stride is 25, so vertex 3 of ring 2 has
  // index 53, and the one below it in ring 3 has 78.
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t i = 0; i + 1 < rings.size(); ++i) {
    for (std::uint32_t j = 0; j < stride - 1; ++j) {
      const std::uint32_t a = i * stride + j;
      const std::uint32_t b = a + stride;
      // Going along the ring first and then down winds the quad outwards. At a pole one ring
      // shrinks to a point, so one triangle of each quad there has no area.
      mesh.AddQuad(a, a + 1, b + 1, b);
    }
  }
  return mesh;
}

}  // namespace

MeshData BuildBox() {
  MeshData mesh;
  const glm::vec3 x(0.5f, 0, 0), y(0, 0.5f, 0), z(0, 0, 0.5f);
  AddFace(mesh, x, y, z);
  // Opposite faces swap their edge vectors, since cross(z, y) is the negative of cross(y, z).
  AddFace(mesh, -x, z, y);
  AddFace(mesh, y, z, x);
  AddFace(mesh, -y, x, z);
  AddFace(mesh, z, x, y);
  AddFace(mesh, -z, y, x);
  return mesh;
}

MeshData BuildSphere(int segments, int rings) {
  std::vector<Ring> list;
  // Both poles are included: 16 rings give 17 entries, 11.25 degrees apart.
  for (int i = 0; i <= rings; ++i) list.push_back({glm::pi<float>() * static_cast<float>(i) / rings, 0});
  return BuildRings(list, segments, 0.5f);
}

MeshData BuildCapsule(int segments, int rings) {
  // An odd count is rounded down, and rings must be at least 2 or the angles below divide by zero.
  // The default 16 gives two halves of 9 rings each.
  const int half = rings / 2;
  std::vector<Ring> list;
  for (int i = 0; i <= half; ++i)
    list.push_back({glm::half_pi<float>() * static_cast<float>(i) / half, 0.5f});
  // The equator appears twice, at y = 0.5 and y = -0.5, and the quads between those two rings form
  // the straight wall.
  for (int i = 0; i <= half; ++i) {
    list.push_back({glm::half_pi<float>() * (1 + static_cast<float>(i) / half), -0.5f});
  }
  return BuildRings(list, segments, 0.5f);
}

MeshData BuildCylinder(int segments) {
  MeshData mesh;
  const glm::vec3 up(0, 1, 0);
  const std::uint32_t topCentre = mesh.AddVertex(up, up);
  const std::uint32_t bottomCentre = mesh.AddVertex(-up, -up);
  // Four vertices at each step around the rim (the side's top and bottom, the caps' edges), the seam with
  // its own copy: neighbouring faces share the vertices of their common edge.
  const auto rim = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int j = 0; j <= segments; ++j) {
    const float a = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
    const glm::vec3 n(std::cos(a), 0, std::sin(a));
    const glm::vec3 p = n * 0.5f;
    mesh.AddVertex(p + up, n);
    mesh.AddVertex(p - up, n);
    mesh.AddVertex(p + up, up);
    mesh.AddVertex(p - up, -up);
  }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
    const std::uint32_t v0 = rim + 4 * j, v1 = v0 + 4;
    mesh.AddQuad(v0, v1, v1 + 1, v0 + 1);
    mesh.AddTriangle(topCentre, v1 + 2, v0 + 2);
    mesh.AddTriangle(bottomCentre, v0 + 3, v1 + 3);
  }
  return mesh;
}

MeshData BuildQuad() {
  MeshData mesh;
  // Y comes before X here because cross(Y, X) points to -Z.
  AddFace(mesh, glm::vec3(0), glm::vec3(0, 0.5f, 0), glm::vec3(0.5f, 0, 0));
  return mesh;
}

}  // namespace gfx
