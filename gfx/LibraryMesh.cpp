/*
 * Stores a copy of the mesh and stamps it from a counter shared by all instances, starting at 1.
 */
#include "gfx/LibraryMesh.h"

namespace gfx {

void LibraryMesh::Upload(const MeshData& mesh) {
  data_ = mesh;
  static std::uint64_t uploads = 0;
  revision_ = ++uploads;
}

}  // namespace gfx
