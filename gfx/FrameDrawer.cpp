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
  // Meshes are built so that cross(b - a, c - a) points outwards; with Z forward that is clockwise.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  return true;
}

void FrameDrawer::Draw(const FrameData& frame, int width, int height) {
  state_.ForgetVertexArray();
  state_.Viewport(width, height);
  state_.DepthMask(true);
  state_.ClearColor(frame.skyBottom);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  block_.Upload(frame);
  meshPass_.Prepare(frame);
  meshPass_.Draw(state_, meshes_, false);
  sky_.Draw(state_);
  discs_.Draw(state_, frame.shadows, kShadowSoftness);
  meshPass_.Draw(state_, meshes_, true);
  discs_.Draw(state_, frame.particles, kParticleSoftness);
  ui_.Draw(state_, frame.worldText, frame.projection * frame.view, true);
  const glm::mat4 screen = glm::ortho(0.0f, frame.screenSize.x, frame.screenSize.y, 0.0f, -1.0f, 1.0f);
  ui_.Draw(state_, frame.ui, screen, false);

  drawCalls_ = 1 + meshPass_.DrawCalls() + (frame.shadows.empty() ? 0 : 1) +
               (frame.particles.empty() ? 0 : 1) + (frame.worldText.empty() ? 0 : 1) +
               (frame.ui.empty() ? 0 : 1);
}

}  // namespace gfx
