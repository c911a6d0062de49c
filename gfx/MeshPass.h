#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/FrameData.h"
#include "gfx/GlProgram.h"
#include "gfx/MeshInstance.h"
#include "gfx/MeshLibrary.h"
#include "gfx/StreamBuffer.h"

namespace gfx {

// Lit meshes, one instanced draw per mesh and blend mode. Prepare sorts the frame's meshes into
// batches and uploads all instances at once; the opaque and blended halves are drawn separately so
// that shadows can go between them.
class MeshPass {
 public:
  bool Init(std::string* error);
  void Prepare(const FrameData& frame);
  void DrawOpaque(const FrameData& frame, const MeshLibrary& meshes);
  void DrawBlended(const FrameData& frame, const MeshLibrary& meshes);
  int DrawCalls() const { return static_cast<int>(batches_.size()); }

 private:
  struct Batch {
    MeshId mesh;
    bool blended;
    std::uint32_t first;
    std::uint32_t count;
  };
  void SetUniforms(const FrameData& frame) const;
  void DrawBatches(const MeshLibrary& meshes, bool blended) const;

  GlProgram program_;
  GLint viewProjection_ = -1, lightDirection_ = -1, lightColor_ = -1, skyTop_ = -1, skyBottom_ = -1;
  GLint ambient_ = -1, cameraPosition_ = -1, fogColor_ = -1, fogRange_ = -1;
  StreamBuffer instanceBuffer_;
  std::vector<std::uint32_t> order_;
  std::vector<MeshInstance> instances_;
  std::vector<Batch> batches_;
};

}  // namespace gfx
