#pragma once

#include <cstdint>

#include "gfx/GlState.h"
#include "gfx/LibraryMesh.h"

namespace gfx {

// A mesh laid out several times over in one pair of buffers, each copy's vertices carrying the copy's
// number, with the vertex array that reads them. One plain draw of n copies shows n instances whose records
// the shader reads from a uniform block by that number: the browser's software WebGL (SwiftShader) pays for
// each instance of an instanced draw about what it pays for a separate draw.
class MeshCopies {
 public:
  MeshCopies() = default;
  ~MeshCopies();
  MeshCopies(MeshCopies&& other) noexcept;
  MeshCopies& operator=(MeshCopies&& other) noexcept;
  MeshCopies(const MeshCopies&) = delete;
  MeshCopies& operator=(const MeshCopies&) = delete;

  // Binds the vertex array, first laying out the mesh as it is now at least `count` times (at most
  // kInstancesPerDraw) when it holds fewer copies or an older upload of the mesh.
  void Bind(GlState& state, const LibraryMesh& mesh, std::uint32_t count);
  // The indices of the first `copies` copies.
  GLsizei IndexCount(std::uint32_t copies) const { return indicesPerCopy_ * static_cast<GLsizei>(copies); }

 private:
  void LayOut(const MeshData& mesh, std::uint32_t copies);
  void Release();

  GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
  std::uint64_t revision_ = 0;  // of the mesh's upload laid out
  std::uint32_t capacity_ = 0;
  GLsizei indicesPerCopy_ = 0;
};

}  // namespace gfx
