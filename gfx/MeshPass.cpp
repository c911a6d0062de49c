#include "gfx/MeshPass.h"

#include <algorithm>
#include <new>

#include "gfx/FrameBlock.h"
#include "gfx/ShaderSources.h"

namespace gfx {
namespace {

bool Blended(const MeshDraw& draw) {
  return draw.color.w < 0.999f;
}

}  // namespace

MeshPass::~MeshPass() {
  for (const BatchArray& array : arrays_) {
    if (array.vao) glDeleteVertexArrays(1, &array.vao);
  }
}

void MeshPass::Compile() {
  program_.Compile(shaders::kLitVertex, shaders::kLitFragment);
}

bool MeshPass::Init(std::string* error) {
  if (!program_.Build("lit", shaders::kLitVertex, shaders::kLitFragment, error)) return false;
  program_.BindBlock("Frame", FrameBlock::kBinding);
  order_.reserve(2048);
  batches_.reserve(256);
  return true;
}

void MeshPass::Prepare(const FrameData& frame, FrameStream& stream) {
  const auto& draws = frame.meshes;
  order_.resize(draws.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
    const bool ba = Blended(draws[a]), bb = Blended(draws[b]);
    if (ba != bb) return !ba;
    if (draws[a].mesh != draws[b].mesh) return draws[a].mesh < draws[b].mesh;
    return a < b;
  });
  batches_.clear();
  hasHalf_[0] = hasHalf_[1] = false;
  auto* instances =
      static_cast<MeshInstance*>(stream.Claim(draws.size() * sizeof(MeshInstance), &instancesAt_));
  std::uint32_t count = 0;
  for (std::uint32_t index : order_) {
    const MeshDraw& draw = draws[index];
    const bool blended = Blended(draw);
    if (batches_.empty() || batches_.back().mesh != draw.mesh || batches_.back().blended != blended) {
      batches_.push_back({draw.mesh, blended, count, 0});
      hasHalf_[blended ? 1 : 0] = true;
    }
    ++batches_.back().count;
    new (instances + count++) MeshInstance{draw.model, draw.color, glm::vec4(draw.emission, 0, 0, 0)};
  }
}

MeshPass::BatchArray& MeshPass::ArrayFor(GlState& state, const Batch& batch, const GpuMesh& mesh) {
  const std::size_t slot = batch.mesh * 2 + (batch.blended ? 1 : 0);
  if (slot >= arrays_.size()) arrays_.resize(slot + 1);
  BatchArray& array = arrays_[slot];
  if (!array.vao) {
    glGenVertexArrays(1, &array.vao);
    state.BindVertexArray(array.vao);
    for (GLuint i = 2; i < 2 + kInstanceAttributes; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribDivisor(i, 1);
    }
  }
  state.BindVertexArray(array.vao);
  if (array.vertices != mesh.VertexBuffer()) {
    mesh.AttachTo();
    array.vertices = mesh.VertexBuffer();
  }
  return array;
}

void MeshPass::Draw(GlState& state, const MeshLibrary& meshes, const FrameStream& stream, bool blended) {
  if (!hasHalf_[blended ? 1 : 0]) return;
  state.Set(GlState::DepthTest, true);
  state.DepthMask(!blended);
  state.Set(GlState::Blend, blended);
  state.Set(GlState::CullFace, true);
  state.UseProgram(program_.Id());
  for (const Batch& batch : batches_) {
    if (batch.blended != blended || batch.mesh >= meshes.Count()) continue;
    const GpuMesh& mesh = meshes.Get(batch.mesh);
    if (mesh.Empty()) continue;
    BatchArray& array = ArrayFor(state, batch, mesh);
    const auto offset = instancesAt_ + static_cast<GLintptr>(batch.first * sizeof(MeshInstance));
    if (array.offset != offset) {
      glBindBuffer(GL_ARRAY_BUFFER, stream.Id());
      PointInstanceAttributes(2, offset);
      array.offset = offset;
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
  }
}

}  // namespace gfx
