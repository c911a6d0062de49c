#pragma once

#include <cstdint>

#include "gfx/Gl.h"
#include "gfx/MeshData.h"

namespace gfx {

// A mesh in GPU buffers (what the browser's frame export reads back) and on the CPU side, where the lit
// pass lays it out as many copies as a draw shows (MeshCopies); each upload has a revision of its own.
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
  bool Empty() const { return indexCount_ == 0; }
  GLuint VertexBuffer() const { return vertexBuffer_; }
  GLuint IndexBuffer() const { return indexBuffer_; }
  GLsizei IndexCount() const { return indexCount_; }
  const MeshData& Data() const { return data_; }
  std::uint64_t Revision() const { return revision_; }

 private:
  void Release();

  GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
  GLsizei indexCount_ = 0;
  MeshData data_;
  std::uint64_t revision_ = 0;
};

}  // namespace gfx
