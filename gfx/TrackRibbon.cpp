/*
 * Turns track samples into solid bands. Each sample becomes a cross-section, and sections collect
 * in a run until a gap or the last sample ends it. A run then becomes four strips and two caps.
 * These share no vertices, so each surface keeps its own normals and the edges stay sharp: a run
 * of two sections gives a box of 24 vertices and 6 quads.
 */
#include "gfx/TrackRibbon.h"

#include <glm/geometric.hpp>

namespace gfx {
namespace {

struct Section {
  glm::vec3 left, right, leftBottom, rightBottom;
  glm::vec3 side, up, forward;
};

Section MakeSection(std::span<const RibbonSample> samples, std::size_t i, float halfWidth, float thickness) {
  // The direction comes from both neighbours, or from one at either end of the list. Neighbours
  // across a gap count too, so a cut follows the curve. The two points must differ, since a zero
  // vector has no direction to normalize.
  const std::size_t prev = i > 0 ? i - 1 : i;
  const std::size_t next = i + 1 < samples.size() ? i + 1 : i;
  Section s;
  s.forward = glm::normalize(samples[next].point - samples[prev].point);
  s.side = glm::normalize(samples[i].right);
  // The order of the operands matters: forward +Z and side +X give up +Y.
  s.up = glm::normalize(glm::cross(s.forward, s.side));
  s.left = samples[i].point - s.side * halfWidth;
  s.right = samples[i].point + s.side * halfWidth;
  s.leftBottom = s.left - s.up * thickness;
  s.rightBottom = s.right - s.up * thickness;
  return s;
}

// A strip along the run: edge a and edge b of every section, with the given normal per section.
template <typename EdgeA, typename EdgeB, typename Normal>
void AddStrip(MeshData& mesh, std::span<const Section> run, EdgeA a, EdgeB b, Normal normal) {
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const auto va = mesh.AddVertex(a(run[i]), normal(run[i]));
    mesh.AddVertex(b(run[i]), normal(run[i]));
    // Relies on AddVertex numbering vertices consecutively, so that edge b is always one after
    // edge a.
    if (i > 0) mesh.AddQuad(previous, va, va + 1, previous + 1);
    previous = va;
  }
}

void AddCap(MeshData& mesh, const Section& s, glm::vec3 normal, bool start) {
  const auto lb = mesh.AddVertex(s.leftBottom, normal), lt = mesh.AddVertex(s.left, normal);
  const auto rt = mesh.AddVertex(s.right, normal), rb = mesh.AddVertex(s.rightBottom, normal);
  // The two ends face opposite ways, so the corners run in opposite order to keep the winding in
  // line with the normal.
  if (start) {
    mesh.AddQuad(lb, lt, rt, rb);
  } else {
    mesh.AddQuad(lb, rb, rt, lt);
  }
}

void AddRun(MeshData& mesh, std::span<const Section> run) {
  // In each strip a and b are chosen so that cross(forward, b - a) points along the normal;
  // swapping them would turn the faces inward.
  AddStrip(
      mesh, run, [](const Section& s) { return s.left; }, [](const Section& s) { return s.right; },
      [](const Section& s) { return s.up; });
  AddStrip(
      mesh, run, [](const Section& s) { return s.rightBottom; },
      [](const Section& s) { return s.leftBottom; }, [](const Section& s) { return -s.up; });
  AddStrip(
      mesh, run, [](const Section& s) { return s.right; }, [](const Section& s) { return s.rightBottom; },
      [](const Section& s) { return s.side; });
  AddStrip(
      mesh, run, [](const Section& s) { return s.leftBottom; }, [](const Section& s) { return s.left; },
      [](const Section& s) { return -s.side; });
  AddCap(mesh, run.front(), -run.front().forward, true);
  AddCap(mesh, run.back(), run.back().forward, false);
}

}  // namespace

MeshData BuildTrackRibbon(std::span<const RibbonSample> samples, float halfWidth, float thickness) {
  MeshData mesh;
  std::vector<Section> run;
  run.reserve(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    run.push_back(MakeSection(samples, i, halfWidth, thickness));
    const bool ends = samples[i].gapAfter || i + 1 == samples.size();
    if (!ends) continue;
    // A single sample between two gaps has no length and adds nothing. With five samples and a gap
    // after the second, the runs hold two and three sections.
    if (run.size() >= 2) AddRun(mesh, run);
    run.clear();
  }
  return mesh;
}

}  // namespace gfx
