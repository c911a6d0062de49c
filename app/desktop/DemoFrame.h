#pragma once

#include "gfx/FrameData.h"
#include "gfx/MeshLibrary.h"
#include "gfx/UiBuilder.h"

// A fixed frame that shows every drawing feature (track, shapes, shadow, particles, world and screen
// text): the window's picture when there is no game to draw.
class DemoFrame {
 public:
  // Adds the demo's track mesh to the library.
  void Init(gfx::MeshLibrary& meshes);
  void Fill(gfx::FrameData& frame, gfx::UiBuilder& ui, float time) const;

 private:
  gfx::MeshId track_ = 0;
};
