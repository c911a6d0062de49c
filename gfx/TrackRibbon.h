#pragma once

#include <span>

#include <glm/vec3.hpp>

#include "gfx/MeshData.h"

namespace gfx {

// One cross-section of the track: a point on its top surface and the sideways direction there.
struct RibbonSample {
  glm::vec3 point;
  glm::vec3 right;
  bool gapAfter = false;  // no track between this sample and the next
};

// Builds the track as a solid band: a top and bottom surface, two sides and a cap at each end of every
// stretch between gaps, so that a gap shows a clean cut edge. halfWidth is the distance from the centre
// line to either edge; the band hangs thickness below the samples.
MeshData BuildTrackRibbon(std::span<const RibbonSample> samples, float halfWidth, float thickness);

}  // namespace gfx
