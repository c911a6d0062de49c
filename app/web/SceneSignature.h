// A fingerprint of the scene's objects for the browser benchmark's steady frames: it stays the same across a
// frame in which no object was made, destroyed, activated or deactivated.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class SceneSignature {
 public:
  SceneSignature();
  // A hash of every object's id and whether it is active in the hierarchy; allocates nothing once the walk's
  // stack has room.
  std::uint32_t Of(const engine::Scene& scene);

 private:
  std::vector<const engine::Transform*> stack_;
};
