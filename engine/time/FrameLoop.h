#pragma once

namespace engine {

class Scene;

class FrameLoop {
 public:
  // Runs one frame of `deltaTime` real seconds on the scene.
  static void Run(Scene& scene, float deltaTime);
};

}  // namespace engine
