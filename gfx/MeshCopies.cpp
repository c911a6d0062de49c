/*
 * Repeats a mesh's vertices and indices in one pair of buffers, so that one plain indexed draw can
 * show many instances. Bind makes the GL objects on first use and calls LayOut only when the
 * mesh's revision differs or the buffers hold too few copies. LayOut needs the vertex array that
 * Bind has just bound, since that array records the index buffer and the attribute pointers.
 */
#include "gfx/MeshCopies.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "gfx/MeshInstance.h"

namespace gfx {
namespace {

struct CopyVertex {
  glm::vec3 position;
  glm::vec3 normal;
  float copy;
};

// With a buffer bound, glVertexAttribPointer takes a byte offset into it, passed as a pointer.
const void* At(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);
}

}  // namespace

MeshCopies::~MeshCopies() {
  Release();
}

MeshCopies::MeshCopies(MeshCopies&& other) noexcept {
  *this = std::move(other);
}

MeshCopies& MeshCopies::operator=(MeshCopies&& other) noexcept {
  if (this != &other) {
    // Released before the swap, so the other object receives zero names and no GL object is
    // deleted twice.
    Release();
    std::swap(vao_, other.vao_);
    std::swap(vertices_, other.vertices_);
    std::swap(indices_, other.indices_);
    std::swap(revision_, other.revision_);
    std::swap(capacity_, other.capacity_);
    std::swap(indicesPerCopy_, other.indicesPerCopy_);
  }
  return *this;
}

void MeshCopies::Release() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
  vao_ = vertices_ = indices_ = 0;
}

void MeshCopies::Bind(GlState& state, const LibraryMesh& mesh, std::uint32_t count) {
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
  }
  state.BindVertexArray(vao_);
  if (revision_ == mesh.Revision() && capacity_ >= std::min(count, kInstancesPerDraw)) return;
  // Room doubles, so that a growing batch lays the mesh out a few times at most.
  std::uint32_t copies = revision_ == mesh.Revision() ? std::max(capacity_, 1u) : 1u;
  while (copies < std::min(count, kInstancesPerDraw)) copies *= 2;
  // A newly uploaded mesh asked for 5 copies gets 8; asked later for 9 it grows to 16, and for 100
  // it stops at 64.
  LayOut(mesh.Data(), std::min(copies, kInstancesPerDraw));
  revision_ = mesh.Revision();
}

void MeshCopies::LayOut(const MeshData& mesh, std::uint32_t copies) {
  std::vector<CopyVertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(mesh.vertices.size() * copies);
  indices.reserve(mesh.indices.size() * copies);
  for (std::uint32_t copy = 0; copy < copies; ++copy) {
    // Each copy's indices shift past the vertices already written: in a mesh of 24 vertices, index
    // 3 of copy 2 becomes 51.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : mesh.vertices)
      vertices.push_back({vertex.position, vertex.normal, static_cast<float>(copy)});
    for (const std::uint32_t index : mesh.indices) indices.push_back(base + index);
  }
  // This binding must come before the attribute calls below, because each pointer captures the
  // array buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CopyVertex)),
               vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CopyVertex), At(offsetof(CopyVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(CopyVertex), At(offsetof(CopyVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(CopyVertex), At(offsetof(CopyVertex, copy)));
  capacity_ = copies;
  indicesPerCopy_ = static_cast<GLsizei>(mesh.indices.size());
}

}  // namespace gfx
