#pragma once

namespace engine {

class Scene;

class FrameLoop {
 public:
  // Runs one host frame of `deltaTime` real seconds on the scene: one game frame, or several when it is
  // longer than a physics step.
  static void Run(Scene& scene, float deltaTime);

 private:
  static void RunGameFrame(Scene& scene, float real, float scaled);
};

}  // namespace engine
