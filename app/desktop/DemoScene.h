#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"

// A small level built in code that shows every drawing feature (curved track with a gap, shapes, the
// player's shadow, particles, a 3D text, a screen with a title and a button): what the window shows until
// the game's own scene is loaded.
class DemoScene {
 public:
  // The level, a camera that follows the runner from behind and above, and the screen.
  void Build(engine::Scene& scene);

 private:
  engine::Material* AddMaterial(engine::Color color, bool unlit = false);
  void BuildScreen(engine::Scene& scene);

  std::vector<std::unique_ptr<engine::Material>> materials_;
};
