#pragma once

#include "gfx/Gl.h"
#include "gfx/MeshData.h"

namespace gfx {

// A mesh in GPU buffers. The vertex arrays that draw it belong to the passes (MeshPass keeps one per mesh and
// blend, with its instances): AttachTo points the bound vertex array at the mesh's vertices and indices.
class GpuMesh {
 public:
  GpuMesh() = default;
  ~GpuMesh();
  GpuMesh(GpuMesh&& other) noexcept;
  GpuMesh& operator=(GpuMesh&& other) noexcept;
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // Leaves no vertex array bound.
  void Upload(const MeshData& mesh);
  // Attributes 0 (position) and 1 (normal) and the index buffer of the bound vertex array.
  void AttachTo() const;
  bool Empty() const { return indexCount_ == 0; }
  GLuint VertexBuffer() const { return vertexBuffer_; }
  GLuint IndexBuffer() const { return indexBuffer_; }
  GLsizei IndexCount() const { return indexCount_; }

 private:
  void Release();

  GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace gfx
