#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/FrameData.h"
#include "gfx/FrameStream.h"
#include "gfx/GlProgram.h"
#include "gfx/GlState.h"
#include "gfx/MeshInstance.h"
#include "gfx/MeshLibrary.h"

namespace gfx {

// Lit meshes, one instanced draw per mesh and blend mode. Prepare sorts the frame's meshes into batches and
// writes all instances into the frame's stream; the opaque and blended halves are drawn separately so that
// the sky and the shadows can go between them. Each mesh and blend has a vertex array of its own, pointed at
// its instances' place in the shared buffer only when that place moves, so a steady batch is one bind and one
// draw.
class MeshPass {
 public:
  MeshPass() = default;
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  // Starts the shaders' compiling ahead of Init (see GlProgram::Compile).
  void Compile();
  bool Init(std::string* error);
  void Prepare(const FrameData& frame, FrameStream& stream);
  void Draw(GlState& state, const MeshLibrary& meshes, const FrameStream& stream, bool blended);
  int DrawCalls() const { return static_cast<int>(batches_.size()); }

 private:
  struct Batch {
    MeshId mesh;
    bool blended;
    std::uint32_t first;
    std::uint32_t count;
  };
  // The vertex array of one mesh and blend: which vertex buffer and instance offset it points at.
  struct BatchArray {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLintptr offset = -1;
  };
  BatchArray& ArrayFor(GlState& state, const Batch& batch, const GpuMesh& mesh);

  GlProgram program_;
  GLintptr instancesAt_ = 0;  // where the instances start in the frame's stream
  std::vector<std::uint32_t> order_;
  std::vector<Batch> batches_;
  bool hasHalf_[2] = {false, false};  // whether the frame has opaque and blended batches
  std::vector<BatchArray> arrays_;    // by mesh id * 2 + blended
};

}  // namespace gfx
