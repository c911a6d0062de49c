#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A mesh on a bone of an animated character, such as a body piece; it follows the bone's pose.
class SkinnedMeshRenderer final : public Renderer {
  ENGINE_COMPONENT(SkinnedMeshRenderer)
};

}  // namespace engine
