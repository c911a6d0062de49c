/*
 * Groups a frame's mesh draws into batches of one mesh and one blend mode, then draws each batch
 * in blocks of at most kInstancesPerDraw instances. Prepare sorts the draws and has WriteInstances
 * put their records into the frame's stream. Draw reads those records back through each batch's
 * offset, so it needs the stream that Prepare was given for the same frame. The laid-out copies
 * stay in copies_, by mesh id, from one frame to the next.
 */
#include "gfx/MeshPass.h"

#include <algorithm>
#include <new>

#include "gfx/FrameBlock.h"
#include "gfx/ShaderSources.h"

namespace gfx {
namespace {

// An alpha of 0.999 or more counts as opaque, so such a mesh writes depth.
bool Blended(const MeshDraw& draw) {
  return draw.color.w < 0.999f;
}

}  // namespace

void MeshPass::Compile() {
  program_.Compile(shaders::kLitVertex, shaders::kLitFragment);
}

bool MeshPass::Init(std::string* error) {
  if (!program_.Build("lit", shaders::kLitVertex, shaders::kLitFragment, error)) return false;
  program_.BindBlock("Frame", FrameBlock::kBinding);
  program_.BindBlock("Instances", kInstanceBinding);
  GLint alignment = 0;
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
  // glBindBufferRange rejects a uniform offset that is not a multiple of this value, so every
  // batch is claimed at it.
  blockAlignment_ = std::max<std::size_t>(static_cast<std::size_t>(alignment), 4);
  order_.reserve(2048);
  batches_.reserve(256);
  copies_.reserve(64);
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
    // std::sort is not stable; comparing the indices keeps equal draws in the frame's order.
    return a < b;
  });
  batches_.clear();
  hasHalf_[0] = hasHalf_[1] = false;
  for (std::uint32_t i = 0; i < order_.size(); ++i) {
    const MeshDraw& draw = draws[order_[i]];
    const bool blended = Blended(draw);
    // Opaque draws of meshes 0, 2 and 0 with a blended one of mesh 0 make three batches: mesh 0
    // twice, mesh 2 once, then blended mesh 0 once.
    if (batches_.empty() || batches_.back().mesh != draw.mesh || batches_.back().blended != blended) {
      batches_.push_back({draw.mesh, blended, i, 0, 0});
      hasHalf_[blended ? 1 : 0] = true;
    }
    ++batches_.back().count;
  }
  WriteInstances(frame, stream);
}

void MeshPass::WriteInstances(const FrameData& frame, FrameStream& stream) {
  drawCalls_ = 0;
  std::size_t blocksEnd = 0;
  for (Batch& batch : batches_) {
    auto* instances = static_cast<MeshInstance*>(
        stream.Claim(batch.count * sizeof(MeshInstance), &batch.at, blockAlignment_));
    for (std::uint32_t i = 0; i < batch.count; ++i) {
      const MeshDraw& draw = frame.meshes[order_[batch.first + i]];
      new (instances + i) MeshInstance{draw.model, draw.color, glm::vec4(draw.emission, 0, 0, 0)};
    }
    const std::uint32_t draws = (batch.count + kInstancesPerDraw - 1) / kInstancesPerDraw;
    drawCalls_ += static_cast<int>(draws);
    // Every draw binds a whole block, even a partly filled one: 130 instances need 3 blocks, 18432
    // bytes, though their records take 12480. The stream has to extend to the end of the last
    // block.
    blocksEnd = std::max(blocksEnd, static_cast<std::size_t>(batch.at) + draws * kInstanceBlockBytes);
  }
  stream.ReachTo(blocksEnd);
}

void MeshPass::Draw(GlState& state, const MeshLibrary& meshes, const FrameStream& stream, bool blended) {
  if (!hasHalf_[blended ? 1 : 0]) return;
  state.Set(GlState::DepthTest, true);
  // Blended meshes are tested against the depth of opaque ones but leave it unchanged, so they do
  // not hide what is drawn after them.
  state.DepthMask(!blended);
  state.Set(GlState::Blend, blended);
  state.Set(GlState::CullFace, true);
  state.UseProgram(program_.Id());
  for (const Batch& batch : batches_) {
    if (batch.blended != blended || batch.mesh >= meshes.Count()) continue;
    const LibraryMesh& mesh = meshes.Get(batch.mesh);
    if (mesh.Empty()) continue;
    // Resized before the reference below is taken, since growing the vector may move its elements.
    if (batch.mesh >= copies_.size()) copies_.resize(batch.mesh + 1);
    MeshCopies& copies = copies_[batch.mesh];
    copies.Bind(state, mesh, batch.count);
    for (std::uint32_t done = 0; done < batch.count; done += kInstancesPerDraw) {
      // A full block is 64 records of 96 bytes, so later blocks start at multiples of 6144 from
      // the batch's aligned offset.
      const auto at = batch.at + static_cast<GLintptr>(done * sizeof(MeshInstance));
      glBindBufferRange(GL_UNIFORM_BUFFER, kInstanceBinding, stream.Id(), at, kInstanceBlockBytes);
      glDrawElements(GL_TRIANGLES, copies.IndexCount(std::min(kInstancesPerDraw, batch.count - done)),
                     GL_UNSIGNED_INT, nullptr);
    }
  }
}

}  // namespace gfx
