#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/FrameData.h"
#include "gfx/LibraryMesh.h"

namespace gfx {

// The meshes of a renderer, addressed by MeshId: the built-in shapes first, then meshes added at
// run time (named meshes, track ribbons).
class MeshLibrary {
 public:
  // Adds the built-in shapes.
  void Init();
  MeshId Add(const MeshData& mesh);
  void Replace(MeshId id, const MeshData& mesh);
  MeshId AddNamed(const std::string& name, const MeshData& mesh);
  std::optional<MeshId> FindNamed(std::string_view name) const;
  const LibraryMesh& Get(MeshId id) const { return meshes_[id]; }
  MeshId Count() const { return static_cast<MeshId>(meshes_.size()); }

 private:
  std::vector<LibraryMesh> meshes_;
  std::map<std::string, MeshId, std::less<>> names_;
};

}  // namespace gfx
