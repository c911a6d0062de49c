#include "gfx/GpuMesh.h"

#include <utility>

namespace gfx {

GpuMesh::~GpuMesh() {
  Release();
}

// The members already start at zero, so the assignment has nothing to free and leaves zeros in
// other.
GpuMesh::GpuMesh(GpuMesh&& other) noexcept {
  *this = std::move(other);
}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
  if (this != &other) {
    Release();
    std::swap(vertexBuffer_, other.vertexBuffer_);
    std::swap(indexBuffer_, other.indexBuffer_);
    std::swap(indexCount_, other.indexCount_);
    std::swap(data_, other.data_);
    std::swap(revision_, other.revision_);
  }
  return *this;
}

void GpuMesh::Release() {
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
  vertexBuffer_ = indexBuffer_ = 0;
  indexCount_ = 0;
}

void GpuMesh::Upload(const MeshData& mesh) {
  if (!vertexBuffer_) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
  }
  // The index buffer binds into the bound vertex array: none, so that no pass's array changes.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  indexCount_ = static_cast<GLsizei>(mesh.indices.size());
  data_ = mesh;
  // Unique across meshes, so that a mesh uploaded again never reads as one laid out before.
  static std::uint64_t uploads = 0;
  revision_ = ++uploads;
}

}  // namespace gfx
