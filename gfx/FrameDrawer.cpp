#include "gfx/FrameDrawer.h"

namespace gfx {

void FrameDrawer::CompileShaders() {
  sky_.Compile();
  meshPass_.Compile();
  discs_.Compile();
  ui_.Compile();
}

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

  stream_.Begin();
  block_.Write(frame, stream_);
  // The parts whose sizes change least go first: the parts after a part that changed size move.
  meshPass_.Prepare(frame, stream_);
  discs_.Prepare(frame.shadows, stream_, DiscPass::Shadows);
  ui_.Prepare(state_, frame, stream_);
  discs_.Prepare(frame.particles, stream_, DiscPass::Particles);
  stream_.Upload();
  block_.Bind(stream_);

  meshPass_.Draw(state_, meshes_, stream_, false);
  sky_.Draw(state_);
  discs_.Draw(state_, stream_, DiscPass::Shadows);
  meshPass_.Draw(state_, meshes_, stream_, true);
  discs_.Draw(state_, stream_, DiscPass::Particles);
  ui_.Draw(state_, stream_, UiPass::World);
  ui_.Draw(state_, stream_, UiPass::Screen);

  drawCalls_ = 1 + meshPass_.DrawCalls() + (frame.shadows.empty() ? 0 : 1) +
               (frame.particles.empty() ? 0 : 1) + (frame.worldText.empty() ? 0 : 1) +
               (frame.ui.empty() ? 0 : 1);
}

}  // namespace gfx
