#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "gfx/CameraMatrices.h"
#include "gfx/FontAtlas.h"
#include "gfx/FrameData.h"
#include "gfx/FrameDrawer.h"
#include "gfx/SceneGatherer.h"
#include "gfx/TextLayout.h"
#include "gfx/UiBuilder.h"

namespace gfx {

// The renderer as the apps use it: gathers what the scene shows and draws it. Needs a current
// GLES3/WebGL2 context from Init on. Without the font, texts are left out (one log line).
class SceneRenderer {
 public:
  SceneRenderer() : layout_(atlas_), ui_(layout_), gatherer_(drawer_.Meshes(), ui_) {}

  bool Init(const std::string& fontPath, std::string* error);
  // Init in steps, for a start cut into short tasks: the shaders set compiling, the font's atlas (no GL),
  // then the rest of the GL side.
  void CompileShaders() { drawer_.CompileShaders(); }
  void LoadFont(const std::string& fontPath);
  bool InitDrawing(std::string* error);
  // Draws the scene as its main camera sees it on a screen of this size.
  void Render(engine::Scene& scene, int width, int height);

  const FrameData& Frame() const { return frame_; }
  MeshLibrary& Meshes() { return drawer_.Meshes(); }
  const MeshLibrary& MeshesDrawn() const { return drawer_.Meshes(); }
  int DrawCalls() const { return drawer_.DrawCalls(); }

 private:
  FontAtlas atlas_;
  TextLayout layout_;
  UiBuilder ui_;
  FrameDrawer drawer_;
  SceneGatherer gatherer_;
  FrameData frame_;
};

}  // namespace gfx
