/*
 * Runs the passes of one frame over shared GL state and counts their draw calls. Init has to
 * succeed before Draw, because it builds the shader passes and uploads the built-in meshes.
 */
#include "gfx/FrameDrawer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace gfx {
namespace {

constexpr float kShadowSoftness = 0.6f;
constexpr float kParticleSoftness = 0.5f;

}  // namespace

bool FrameDrawer::Init(const FontAtlas& atlas, std::string* error) {
  if (!sky_.Init(error) || !meshPass_.Init(error) || !discs_.Init(error) || !ui_.Init(atlas, error))
    return false;
  meshes_.Init();
  return true;
}

void FrameDrawer::Draw(const FrameData& frame, int width, int height) {
  glViewport(0, 0, width, height);
  // glClear obeys the depth mask, and DrawBlended turns it off, so without this line the depth of
  // the last frame could survive.
  glDepthMask(GL_TRUE);
  glClearColor(frame.skyBottom.x, frame.skyBottom.y, frame.skyBottom.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Meshes are built so that cross(b - a, c - a) points outwards; with Z forward that is clockwise.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  const glm::mat4 viewProjection = frame.projection * frame.view;
  sky_.Draw(frame.skyTop, frame.skyBottom);
  meshPass_.Prepare(frame);
  meshPass_.DrawOpaque(frame, meshes_);
  discs_.Draw(frame.shadows, viewProjection, kShadowSoftness);
  meshPass_.DrawBlended(frame, meshes_);
  discs_.Draw(frame.particles, viewProjection, kParticleSoftness);
  ui_.Draw(frame.worldText, viewProjection, true);
  // Bottom is screenSize.y and top is 0, so y grows downwards: at 540 x 960, (540, 960) is the
  // bottom-right corner.
  const glm::mat4 screen = glm::ortho(0.0f, frame.screenSize.x, frame.screenSize.y, 0.0f, -1.0f, 1.0f);
  ui_.Draw(frame.ui, screen, false);

  drawCalls_ = 1 + meshPass_.DrawCalls() + (frame.shadows.empty() ? 0 : 1) +
               (frame.particles.empty() ? 0 : 1) + (frame.worldText.empty() ? 0 : 1) +
               (frame.ui.empty() ? 0 : 1);
}

}  // namespace gfx
