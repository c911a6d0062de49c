/*
 * Owns the vertex array and the two buffers of one mesh and draws it instanced. Upload stores the
 * mesh and records the fixed part of the attribute setup in the vertex array; DrawInstanced adds
 * the instance pointers for each draw. A zero name means that nothing is owned, and moves and
 * Release both rely on that.
 */
#include "gfx/GpuMesh.h"

#include <cstddef>
#include <utility>

#include "gfx/MeshInstance.h"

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
    // Freeing first means the swaps hand zeros to other, whose destructor then deletes nothing.
    Release();
    std::swap(vao_, other.vao_);
    std::swap(vertexBuffer_, other.vertexBuffer_);
    std::swap(indexBuffer_, other.indexBuffer_);
    std::swap(indexCount_, other.indexCount_);
  }
  return *this;
}

void GpuMesh::Release() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
  vao_ = vertexBuffer_ = indexBuffer_ = 0;
  indexCount_ = 0;
}

void GpuMesh::Upload(const MeshData& mesh) {
  // A second Upload reuses the same GL names and only replaces the contents.
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  for (GLuint i = 2; i < 2 + kInstanceAttributes; ++i) {
    glEnableVertexAttribArray(i);
    // Divisor 1 advances these attributes once per instance instead of once per vertex.
    glVertexAttribDivisor(i, 1);
  }
  // The element buffer binding is stored in the vertex array, so it must be made while vao_ is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(mesh.indices.size());
}

void GpuMesh::DrawInstanced(GLuint instanceBuffer, GLintptr byteOffset, GLsizei count) const {
  if (Empty() || count <= 0) return;
  glBindVertexArray(vao_);
  // glVertexAttribPointer captures the buffer bound at that moment, so this bind has to precede
  // the pointers.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  PointInstanceAttributes(2, byteOffset);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
  glBindVertexArray(0);
}

}  // namespace gfx
