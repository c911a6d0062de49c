// The frame last drawn as JSON, for drawing it again with another renderer side by side (the browser
// benchmark's three.js peer): the meshes it used, each mesh draw's instance, the camera, the light, the sky
// and the fog.
#pragma once

#include <string>

#include "gfx/SceneRenderer.h"

namespace FrameExport {

std::string Json(const gfx::SceneRenderer& renderer, int width, int height);

}  // namespace FrameExport
