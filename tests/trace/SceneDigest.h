// One 64-bit hash of the whole scene after a frame: every transform's world matrix and activity, in hierarchy
// order. The world matrices are worked out here from the local poses rather than read from the transforms:
// reading a world pose decides which parts of it the transforms work out later, and the trace must watch the
// game without steering it.
#pragma once

#include <cstdint>

namespace engine {
class Scene;
}

namespace trace {

uint64_t SceneDigest(const engine::Scene& scene);

}  // namespace trace
