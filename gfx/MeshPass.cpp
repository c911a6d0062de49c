/*
 * Sorts a frame's meshes into batches and draws each batch with one instanced call. Prepare fills
 * order_, instances_ and batches_ and uploads the instances; DrawOpaque and DrawBlended then only
 * pick their own batches from that result. Prepare therefore has to run first in each frame, and
 * Init before everything else.
 */
#include "gfx/MeshPass.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "gfx/ShaderSources.h"

namespace gfx {
namespace {

// The small margin keeps colours with an alpha such as 0.9995 in the opaque half.
bool Blended(const MeshDraw& draw) {
  return draw.color.w < 0.999f;
}

}  // namespace

bool MeshPass::Init(std::string* error) {
  if (!program_.Build("lit", shaders::kLitVertex, shaders::kLitFragment, error)) return false;
  viewProjection_ = program_.Uniform("u_viewProjection");
  lightDirection_ = program_.Uniform("u_lightDirection");
  lightColor_ = program_.Uniform("u_lightColor");
  skyTop_ = program_.Uniform("u_skyTop");
  skyBottom_ = program_.Uniform("u_skyBottom");
  ambient_ = program_.Uniform("u_ambient");
  cameraPosition_ = program_.Uniform("u_cameraPosition");
  fogColor_ = program_.Uniform("u_fogColor");
  fogRange_ = program_.Uniform("u_fogRange");
  return true;
}

void MeshPass::Prepare(const FrameData& frame) {
  const auto& draws = frame.meshes;
  order_.resize(draws.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Opaque draws come first, then equal meshes are put side by side. The index decides ties
  // because std::sort is not stable, so draws of one mesh keep their gathered order.
  std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
    const bool ba = Blended(draws[a]), bb = Blended(draws[b]);
    if (ba != bb) return !ba;
    if (draws[a].mesh != draws[b].mesh) return draws[a].mesh < draws[b].mesh;
    return a < b;
  });
  instances_.clear();
  batches_.clear();
  for (std::uint32_t index : order_) {
    const MeshDraw& draw = draws[index];
    const bool blended = Blended(draw);
    // A batch ends where the mesh or the blend mode changes. Opaque box, blended sphere, opaque
    // box sorts to 0, 2, 1 and gives a box batch (first 0, count 2) and a sphere batch (first 2,
    // count 1).
    if (batches_.empty() || batches_.back().mesh != draw.mesh || batches_.back().blended != blended) {
      batches_.push_back({draw.mesh, blended, static_cast<std::uint32_t>(instances_.size()), 0});
    }
    ++batches_.back().count;
    instances_.push_back({draw.model, draw.color, glm::vec4(draw.emission, 0, 0, 0)});
  }
  instanceBuffer_.Upload(instances_.data(), instances_.size() * sizeof(MeshInstance));
}

void MeshPass::SetUniforms(const FrameData& frame) const {
  program_.Use();
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  // The direction need not have unit length, but it must not be zero, which cannot be normalised.
  const glm::vec3 light = glm::normalize(frame.lighting.direction);
  glUniform3fv(lightDirection_, 1, glm::value_ptr(light));
  glUniform3fv(lightColor_, 1, glm::value_ptr(frame.lighting.color));
  glUniform3fv(skyTop_, 1, glm::value_ptr(frame.skyTop));
  glUniform3fv(skyBottom_, 1, glm::value_ptr(frame.skyBottom));
  glUniform1f(ambient_, frame.lighting.ambient);
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(frame.cameraPosition));
  // Fog uses skyBottom, the same colour FrameDrawer clears the frame with.
  glUniform3fv(fogColor_, 1, glm::value_ptr(frame.skyBottom));
  glUniform2f(fogRange_, frame.lighting.fogStart, frame.lighting.fogEnd);
}

void MeshPass::DrawBatches(const MeshLibrary& meshes, bool blended) const {
  for (const Batch& batch : batches_) {
    // Get does not check its index, so a batch with an unknown mesh id is dropped here.
    if (batch.blended != blended || batch.mesh >= meshes.Count()) continue;
    meshes.Get(batch.mesh)
        .DrawInstanced(instanceBuffer_.Id(), static_cast<GLintptr>(batch.first * sizeof(MeshInstance)),
                       static_cast<GLsizei>(batch.count));
  }
}

void MeshPass::DrawOpaque(const FrameData& frame, const MeshLibrary& meshes) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  SetUniforms(frame);
  DrawBatches(meshes, false);
}

void MeshPass::DrawBlended(const FrameData& frame, const MeshLibrary& meshes) {
  glEnable(GL_DEPTH_TEST);
  // Blended meshes are still tested against opaque depth but write none, so they do not hide what
  // is drawn after them. The mask stays off on return.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  // Other passes draw between the two halves, so the program has to be bound again.
  SetUniforms(frame);
  DrawBatches(meshes, true);
}

}  // namespace gfx
