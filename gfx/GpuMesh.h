#pragma once

#include "gfx/Gl.h"
#include "gfx/MeshData.h"

namespace gfx {

// A mesh in GPU buffers with a vertex array whose per-instance attributes are pointed at a shared
// instance buffer for each draw (GLES3 has no base instance).
class GpuMesh {
 public:
  GpuMesh() = default;
  ~GpuMesh();
  GpuMesh(GpuMesh&& other) noexcept;
  GpuMesh& operator=(GpuMesh&& other) noexcept;
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void Upload(const MeshData& mesh);
  // Draws count instances whose data starts at byteOffset in instanceBuffer.
  void DrawInstanced(GLuint instanceBuffer, GLintptr byteOffset, GLsizei count) const;
  bool Empty() const { return indexCount_ == 0; }
  GLuint VertexBuffer() const { return vertexBuffer_; }
  GLuint IndexBuffer() const { return indexBuffer_; }
  GLsizei IndexCount() const { return indexCount_; }

 private:
  void Release();

  GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace gfx
