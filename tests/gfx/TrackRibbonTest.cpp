#include "gfx/TrackRibbon.h"

#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace gfx {
namespace {

// A straight track along +Z, one sample per unit, with gaps after the given samples.
std::vector<RibbonSample> Straight(int count, std::vector<int> gapsAfter = {}) {
  std::vector<RibbonSample> samples;
  for (int i = 0; i < count; ++i) samples.push_back({{0, 0, static_cast<float>(i)}, {1, 0, 0}, false});
  for (int i : gapsAfter) samples[static_cast<std::size_t>(i)].gapAfter = true;
  return samples;
}

// The triangles whose face points along direction, with their centroids.
std::vector<glm::vec3> FacesAlong(const MeshData& mesh, glm::vec3 direction) {
  std::vector<glm::vec3> centroids;
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.vertices[mesh.indices[t]].position;
    const glm::vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
    const glm::vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
    if (glm::dot(glm::normalize(glm::cross(b - a, c - a)), direction) > 0.99f)
      centroids.push_back((a + b + c) / 3.0f);
  }
  return centroids;
}

TEST(TrackRibbonTest, IsABandOfTheGivenWidthHangingBelowTheSamples) {
  const MeshData mesh = BuildTrackRibbon(Straight(5), 3.5f, 0.5f);
  glm::vec3 low(1e9f), high(-1e9f);
  for (const Vertex& v : mesh.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  EXPECT_FLOAT_EQ(low.x, -3.5f);
  EXPECT_FLOAT_EQ(high.x, 3.5f);
  EXPECT_FLOAT_EQ(high.y, 0);
  EXPECT_FLOAT_EQ(low.y, -0.5f);
  EXPECT_FLOAT_EQ(low.z, 0);
  EXPECT_FLOAT_EQ(high.z, 4);
  // Top and bottom: two triangles per segment each; the top faces up.
  EXPECT_EQ(FacesAlong(mesh, {0, 1, 0}).size(), 8u);
  EXPECT_EQ(FacesAlong(mesh, {0, -1, 0}).size(), 8u);
}

TEST(TrackRibbonTest, LeavesGapsOpenAndCapsTheirEdges) {
  // Samples 0..9 with a gap between samples 3 and 4 and between 6 and 7.
  const MeshData mesh = BuildTrackRibbon(Straight(10, {3, 6}), 3, 0.5f);
  for (const glm::vec3& c : FacesAlong(mesh, {0, 1, 0})) {
    EXPECT_FALSE(c.z > 3 && c.z < 4) << "track surface inside the first gap at z " << c.z;
    EXPECT_FALSE(c.z > 6 && c.z < 7) << "track surface inside the second gap at z " << c.z;
  }
  // Three stretches, each closed by a cap at both ends.
  std::vector<float> backCaps, frontCaps;
  for (const glm::vec3& c : FacesAlong(mesh, {0, 0, -1})) backCaps.push_back(c.z);
  for (const glm::vec3& c : FacesAlong(mesh, {0, 0, 1})) frontCaps.push_back(c.z);
  EXPECT_EQ(backCaps, (std::vector<float>{0, 0, 4, 4, 7, 7}));
  EXPECT_EQ(frontCaps, (std::vector<float>{3, 3, 6, 6, 9, 9}));
}

TEST(TrackRibbonTest, AStretchOfOneSampleDrawsNothing) {
  EXPECT_TRUE(BuildTrackRibbon(Straight(1), 3, 0.5f).indices.empty());
  // Samples 0 and 1 each stand alone between gaps; 2..3 is the only stretch.
  const MeshData mesh = BuildTrackRibbon(Straight(4, {0, 1}), 3, 0.5f);
  for (const Vertex& v : mesh.vertices) EXPECT_GE(v.position.z, 2);
}

TEST(TrackRibbonTest, FollowsABankedSampleWithItsRightVector) {
  // Banked a quarter turn: right points down, so the surface faces forward x right = +X.
  std::vector<RibbonSample> samples = Straight(3);
  for (RibbonSample& s : samples) s.right = {0, -1, 0};
  const MeshData mesh = BuildTrackRibbon(samples, 1, 0.25f);
  EXPECT_EQ(FacesAlong(mesh, {1, 0, 0}).size(), 4u);
}

}  // namespace
}  // namespace gfx
