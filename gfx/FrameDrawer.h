#pragma once

#include <string>

#include "gfx/DiscPass.h"
#include "gfx/FontAtlas.h"
#include "gfx/FrameBlock.h"
#include "gfx/FrameData.h"
#include "gfx/FrameStream.h"
#include "gfx/GlState.h"
#include "gfx/MeshLibrary.h"
#include "gfx/MeshPass.h"
#include "gfx/SkyPass.h"
#include "gfx/UiPass.h"

namespace gfx {

// Draws a gathered frame with GL, in this order: opaque meshes, sky (behind them, on the pixels they left),
// blob shadows, blended meshes, particles, world texts, screen UI. What the frame streams goes up first, in
// one upload. Needs a current GLES3/WebGL2 context from
// Init on.
class FrameDrawer {
 public:
  // Starts every pass's shaders compiling ahead of Init (see GlProgram::Compile).
  void CompileShaders();
  bool Init(const FontAtlas& atlas, std::string* error);
  void Draw(const FrameData& frame, int width, int height);

  MeshLibrary& Meshes() { return meshes_; }
  const MeshLibrary& Meshes() const { return meshes_; }
  // Draw calls of the last frame.
  int DrawCalls() const { return drawCalls_; }

 private:
  GlState state_;
  FrameStream stream_;
  FrameBlock block_;
  MeshLibrary meshes_;
  SkyPass sky_;
  MeshPass meshPass_;
  DiscPass discs_;
  UiPass ui_;
  int drawCalls_ = 0;
};

}  // namespace gfx
