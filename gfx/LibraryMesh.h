#pragma once

#include <cstdint>

#include "gfx/MeshData.h"

namespace gfx {

// A mesh of the renderer's library: its triangles on the CPU side, which the lit pass lays out as many copies
// as a draw shows (MeshCopies), and a revision that is new with every upload, so that a mesh uploaded again
// never reads as one laid out before.
class LibraryMesh {
 public:
  void Upload(const MeshData& mesh);
  bool Empty() const { return data_.indices.empty(); }
  const MeshData& Data() const { return data_; }
  std::uint64_t Revision() const { return revision_; }

 private:
  MeshData data_;
  std::uint64_t revision_ = 0;
};

}  // namespace gfx
