/*
 * Draws a scene in two steps: the gatherer fills frame_, then the drawer renders it. Init loads
 * the font first because InitDrawing hands the atlas to the drawer.
 */
#include "gfx/SceneRenderer.h"

#include "engine/core/Log.h"

namespace gfx {

bool SceneRenderer::Init(const std::string& fontPath, std::string* error) {
  LoadFont(fontPath);
  return InitDrawing(error);
}

void SceneRenderer::LoadFont(const std::string& fontPath) {
  std::string fontError;
  // A failed load is only logged, so Init still goes on to the drawing side.
  if (!atlas_.LoadFile(fontPath, &fontError)) engine::Log::Warning("renderer: no texts: " + fontError);
}

bool SceneRenderer::InitDrawing(std::string* error) {
  return drawer_.Init(atlas_, error);
}

void SceneRenderer::Render(engine::Scene& scene, int width, int height) {
  // Set before Gather, which derives the camera's aspect ratio from it.
  frame_.screenSize = {static_cast<float>(width), static_cast<float>(height)};
  gatherer_.Gather(scene, frame_);
  drawer_.Draw(frame_, width, height);
}

}  // namespace gfx
