/*
 * Runs each frame in two steps: the scene is gathered into a frame record kept between calls, then
 * that record is drawn.
 */
#include "gfx/SceneRenderer.h"

#include "engine/core/Log.h"

namespace gfx {

bool SceneRenderer::Init(const std::string& fontPath, std::string* error) {
  std::string fontError;
  // A font failure goes to the log and not into error, as only the drawer decides the result.
  if (!atlas_.LoadFile(fontPath, &fontError)) engine::Log::Warning("renderer: no texts: " + fontError);
  return drawer_.Init(atlas_, error);
}

void SceneRenderer::Render(engine::Scene& scene, int width, int height) {
  frame_.screenSize = {static_cast<float>(width), static_cast<float>(height)};
  gatherer_.Gather(scene, frame_);
  drawer_.Draw(frame_, width, height);
}

}  // namespace gfx
