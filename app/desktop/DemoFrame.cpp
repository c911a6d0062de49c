/*
 * Fills a render frame by hand, with no scene behind it. Init builds the track mesh once and keeps
 * its id, so it has to run before Fill, which draws whatever id track_ holds. Fill starts from a
 * cleared frame each time and writes sky, camera, meshes, shadow, particles and texts into its
 * lists. The caller provides frame.screenSize with a height above zero, and the time argument
 * changes nothing but the turn of the boxes.
 */
#include "app/desktop/DemoFrame.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "gfx/CameraMatrices.h"
#include "gfx/TrackRibbon.h"

void DemoFrame::Init(gfx::MeshLibrary& meshes) {
  std::vector<gfx::RibbonSample> samples;
  // 61 samples, 2 apart, carry the track from z = 0 to z = 120.
  for (int i = 0; i <= 60; ++i) {
    const float z = static_cast<float>(i) * 2;
    const float x = std::sin(z * 0.03f) * 4;
    // The curve's slope dx/dz is 4 * 0.03 * cos(0.03 z), hence the 0.12. (1, 0, -slope) is at
    // right angles to the direction (slope, 0, 1), so the ribbon keeps its width in bends. Change
    // the curve above and this has to change with it.
    const glm::vec3 right = glm::normalize(glm::vec3(1, 0, -std::cos(z * 0.03f) * 0.12f));
    samples.push_back({{x, 0, z}, right, i == 20});
  }
  track_ = meshes.Add(gfx::BuildTrackRibbon(samples, 3.5f, 0.6f));
}

void DemoFrame::Fill(gfx::FrameData& frame, gfx::UiBuilder& ui, float time) const {
  frame.Clear();
  frame.skyTop = {0.25f, 0.55f, 1.0f};
  frame.skyBottom = {1.0f, 0.8f, 0.9f};
  gfx::CameraPose camera;
  camera.position = {0, 6, -9};
  camera.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(0, -0.45f, 1)), glm::vec3(0, 1, 0));
  // Comes before the particles, which are sized along frame.cameraRight and frame.cameraUp.
  gfx::SetCamera(frame, camera, frame.screenSize.x / frame.screenSize.y);

  frame.meshes.push_back({track_, glm::mat4(1), {0.55f, 0.6f, 0.75f, 1}, 0});
  // The scale applies to the mesh first and the translation after it, so p stays in world units.
  const auto at = [](glm::vec3 p, glm::vec3 s) { return glm::scale(glm::translate(glm::mat4(1), p), s); };
  const glm::vec3 player(0, 0, 2);
  frame.meshes.push_back({gfx::ToId(gfx::BuiltinMesh::Sphere),
                          at(player + glm::vec3(0, 0.6f, 0), glm::vec3(1.2f)),
                          {1.0f, 0.8f, 0.2f, 1},
                          0});
  frame.meshes.push_back(
      {gfx::ToId(gfx::BuiltinMesh::Capsule), at({-2.5f, 1, 8}, glm::vec3(1)), {0.3f, 0.85f, 0.4f, 1}, 0});
  frame.meshes.push_back(
      {gfx::ToId(gfx::BuiltinMesh::Cylinder), at({2.5f, 1, 10}, glm::vec3(1)), {0.9f, 0.3f, 0.9f, 1}, 0});
  for (int i = 0; i < 6; ++i) {
    // Each box is half a radian ahead of its left neighbour. The rotation acts before the scale,
    // which does no harm because the scale is the same on all axes.
    const glm::mat4 spin =
        glm::rotate(at({-1.5f + 0.6f * i, 0.5f, 14}, glm::vec3(0.5f)), time + i * 0.5f, glm::vec3(0, 1, 0));
    frame.meshes.push_back({gfx::ToId(gfx::BuiltinMesh::Box), spin, {0.95f, 0.3f, 0.25f, 1}, 0});
  }
  frame.meshes.push_back(
      {gfx::ToId(gfx::BuiltinMesh::Box), at({0, 1.5f, 20}, {7, 3, 0.4f}), {0.2f, 0.5f, 1.0f, 0.6f}, 0});
  frame.shadows.push_back({player + glm::vec3(0, 0.02f, 0), {0.8f, 0, 0}, {0, 0, 0.8f}, {0, 0, 0, 0.45f}});
  for (int i = 0; i < 12; ++i) {
    // Twelve points on a circle of radius 1.4 around the player; the height goes through three
    // waves per round.
    const float a = static_cast<float>(i) / 12 * 6.2832f;
    const glm::vec3 p =
        player + glm::vec3(std::cos(a) * 1.4f, 1.2f + std::sin(a * 3) * 0.3f, std::sin(a) * 1.4f);
    frame.particles.push_back({p, frame.cameraRight * 0.15f, frame.cameraUp * 0.15f, {1, 1, 0.6f, 0.9f}});
  }
  const glm::mat4 label =
      glm::rotate(glm::translate(glm::mat4(1), player + glm::vec3(0, 2, 0)), 0.0f, glm::vec3(0, 1, 0));
  ui.WorldText(frame.worldText, label, "+3", 0.8f, gfx::HAlign::Center, gfx::VAlign::Middle, {1, 1, 1, 1});

  const glm::vec2 size = frame.screenSize;
  ui.Text(frame.ui, "LEVEL 1", 44, {0, 40, size.x, 60}, gfx::HAlign::Center, gfx::VAlign::Middle,
          {1, 1, 1, 1});
  ui.Rect(frame.ui, {size.x * 0.2f, size.y * 0.78f}, {size.x * 0.8f, size.y * 0.78f + 90},
          {0.1f, 0.75f, 0.3f, 1}, 45);
  // The text takes x, y, width and height, whereas the rectangle above takes two corners: 0.2 +
  // 0.6 gives the same right edge at 0.8 of the width.
  ui.Text(frame.ui, "TAP TO PLAY", 40, {size.x * 0.2f, size.y * 0.78f, size.x * 0.6f, 90},
          gfx::HAlign::Center, gfx::VAlign::Middle, {1, 1, 1, 1});
}
