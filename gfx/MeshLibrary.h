#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/FrameData.h"
#include "gfx/GpuMesh.h"

namespace gfx {

// The GPU meshes of a renderer, addressed by MeshId: the built-in shapes first, then meshes added at
// run time (named meshes, track ribbons).
class MeshLibrary {
 public:
  // Uploads the built-in shapes; needs a current GL context.
  void Init();
  MeshId Add(const MeshData& mesh);
  void Replace(MeshId id, const MeshData& mesh);
  MeshId AddNamed(const std::string& name, const MeshData& mesh);
  std::optional<MeshId> FindNamed(std::string_view name) const;
  const GpuMesh& Get(MeshId id) const { return meshes_[id]; }
  MeshId Count() const { return static_cast<MeshId>(meshes_.size()); }

 private:
  std::vector<GpuMesh> meshes_;
  std::map<std::string, MeshId, std::less<>> names_;
};

}  // namespace gfx
