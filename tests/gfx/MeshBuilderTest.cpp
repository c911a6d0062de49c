/*
 * Checks the built-in meshes by their geometry instead of comparing vertex lists. The closed
 * shapes are listed once, at the instantiation, and each goes through the same tests of winding,
 * normals and bounds; another shape that is convex around the origin needs only a line there. The
 * cylinder and the flat quad have tests of their own for what the shared ones do not cover.
 */
#include "gfx/MeshBuilder.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace gfx {
namespace {

struct Shape {
  std::string name;
  std::function<MeshData()> build;
  glm::vec3 extent;  // half size of the bounding box
};

class BuiltinShapeTest : public ::testing::TestWithParam<Shape> {};

// The cross product follows the winding: (0,0,0), (1,0,0), (0,1,0) give (0,0,1). It is not
// normalised, its length being twice the area, so a collapsed triangle gives almost zero. Here t
// is a position in the index list, a multiple of 3, not a triangle number.
glm::vec3 TriangleNormal(const MeshData& mesh, std::size_t t) {
  const glm::vec3 a = mesh.vertices[mesh.indices[t]].position;
  const glm::vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
  const glm::vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
  return glm::cross(b - a, c - a);
}

TEST_P(BuiltinShapeTest, TrianglesFaceOutwardsAlongTheirVertexNormals) {
  const MeshData mesh = GetParam().build();
  // With no indices the loops below would pass without checking anything.
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  // Has to come before TriangleNormal, which uses the indices unchecked.
  for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::vec3 face = TriangleNormal(mesh, t);
    if (glm::length(face) < 1e-6f) continue;  // the collapsed triangles at a sphere's poles
    glm::vec3 centroid(0);
    for (int k = 0; k < 3; ++k) {
      const Vertex& v = mesh.vertices[mesh.indices[t + k]];
      // On a curved surface vertex normals lean away from the flat face, so only an angle under 90
      // degrees is asked for.
      EXPECT_GT(glm::dot(face, v.normal), 0) << GetParam().name << " triangle " << t / 3;
      centroid += v.position / 3.0f;
    }
    // Every built-in shape is convex around the origin.
    EXPECT_GT(glm::dot(face, centroid), 0) << GetParam().name << " triangle " << t / 3;
  }
}

TEST_P(BuiltinShapeTest, FillsItsBoundingBox) {
  const MeshData mesh = GetParam().build();
  // Starts inside out so that the first vertex replaces both; a mesh without vertices keeps these
  // values and fails.
  glm::vec3 low(1e9f), high(-1e9f);
  for (const Vertex& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  const glm::vec3 extent = GetParam().extent;
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(high[axis], extent[axis], 1e-4f) << GetParam().name << " axis " << axis;
    // Comparing with the negated extent also shows that the shape is centred on the origin.
    EXPECT_NEAR(low[axis], -extent[axis], 1e-4f) << GetParam().name << " axis " << axis;
  }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, BuiltinShapeTest,
                         ::testing::Values(Shape{"box", BuildBox, {0.5f, 0.5f, 0.5f}},
                                           Shape{"sphere", [] { return BuildSphere(); }, {0.5f, 0.5f, 0.5f}},
                                           Shape{"capsule", [] { return BuildCapsule(); }, {0.5f, 1, 0.5f}},
                                           Shape{
                                               "cylinder", [] { return BuildCylinder(); }, {0.5f, 1, 0.5f}}),
                         [](const auto& test) { return test.param.name; });

// A software rasteriser shades every vertex of every instance: a vertex that two faces could share is
// not stored twice.
TEST(CylinderTest, NoTwoVerticesAreTheSame) {
  const MeshData cylinder = BuildCylinder();
  for (std::size_t a = 0; a < cylinder.vertices.size(); ++a) {
    for (std::size_t b = a + 1; b < cylinder.vertices.size(); ++b) {
      const Vertex &va = cylinder.vertices[a], &vb = cylinder.vertices[b];
      // Equal positions alone are allowed: where side and cap meet, each needs its own normal.
      EXPECT_FALSE(va.position == vb.position && va.normal == vb.normal) << "vertices " << a << " and " << b;
    }
  }
}

TEST(QuadTest, IsOneUnitSquareFacingMinusZ) {
  const MeshData quad = BuildQuad();
  ASSERT_EQ(quad.indices.size(), 6u);
  for (std::size_t t = 0; t < quad.indices.size(); t += 3) {
    const glm::vec3 face = glm::normalize(TriangleNormal(quad, t));
    // Only the winding is tested here; the stored vertex normals are not looked at.
    EXPECT_NEAR(face.z, -1, 1e-5f);
  }
  for (const Vertex& v : quad.vertices) {
    EXPECT_FLOAT_EQ(std::abs(v.position.x), 0.5f);
    EXPECT_FLOAT_EQ(std::abs(v.position.y), 0.5f);
    EXPECT_FLOAT_EQ(v.position.z, 0);
  }
}

}  // namespace
}  // namespace gfx
