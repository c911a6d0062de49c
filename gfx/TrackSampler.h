#pragma once

#include <vector>

#include "engine/render/TrackShape.h"
#include "engine/spline/Spline.h"
#include "gfx/TrackRibbon.h"

namespace gfx {

// Cross-sections of a track along a spline (in the spline's own space): one every `spacing` units, plus
// one exactly at each end of every gap so that the cut lies where the level says.
void SampleTrack(const engine::Spline& spline, const engine::TrackProfile& profile,
                 std::vector<RibbonSample>& out);

}  // namespace gfx
