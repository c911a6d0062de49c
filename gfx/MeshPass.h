#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/FrameData.h"
#include "gfx/FrameStream.h"
#include "gfx/GlProgram.h"
#include "gfx/GlState.h"
#include "gfx/MeshCopies.h"
#include "gfx/MeshInstance.h"
#include "gfx/MeshLibrary.h"

namespace gfx {

// Lit meshes, one draw per mesh and blend mode (per kInstancesPerDraw instances). Prepare sorts the frame's
// meshes into batches and writes each batch's instances into the frame's stream where a uniform block may
// start; the opaque and blended halves are drawn separately so that the sky and the shadows can go between
// them. A batch draws its mesh's copies (MeshCopies) with its instances' block bound: one bind of the
// vertex array, one of the block and one plain draw.
class MeshPass {
 public:
  MeshPass() = default;
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  // Starts the shaders' compiling ahead of Init (see GlProgram::Compile).
  void Compile();
  bool Init(std::string* error);
  void Prepare(const FrameData& frame, FrameStream& stream);
  void Draw(GlState& state, const MeshLibrary& meshes, const FrameStream& stream, bool blended);
  int DrawCalls() const { return drawCalls_; }

 private:
  struct Batch {
    MeshId mesh;
    bool blended;
    std::uint32_t first;  // in order_
    std::uint32_t count;
    GLintptr at;  // where its instances start in the frame's stream
  };
  void WriteInstances(const FrameData& frame, FrameStream& stream);

  GlProgram program_;
  std::size_t blockAlignment_ = 256;
  int drawCalls_ = 0;
  std::vector<std::uint32_t> order_;
  std::vector<Batch> batches_;
  bool hasHalf_[2] = {false, false};  // whether the frame has opaque and blended batches
  std::vector<MeshCopies> copies_;    // by mesh id
};

}  // namespace gfx
