#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A mesh on a scene object: track pieces, obstacles, items, bricks, markers.
class MeshRenderer final : public Renderer {
  ENGINE_COMPONENT(MeshRenderer)
};

}  // namespace engine
