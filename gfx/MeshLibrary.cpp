/*
 * Stores meshes in a vector whose index is the MeshId, with a map from names to ids. Entries are
 * not removed singly, so ids hold until Init runs again.
 */
#include "gfx/MeshLibrary.h"

#include "gfx/MeshBuilder.h"

namespace gfx {

void MeshLibrary::Init() {
  meshes_.clear();
  names_.clear();
  // The order must match BuiltinMesh, as ToId turns its values straight into indices.
  Add(BuildBox());
  Add(BuildSphere());
  Add(BuildCapsule());
  Add(BuildCylinder());
  Add(BuildQuad());
}

MeshId MeshLibrary::Add(const MeshData& mesh) {
  meshes_.emplace_back().Upload(mesh);
  return static_cast<MeshId>(meshes_.size() - 1);
}

void MeshLibrary::Replace(MeshId id, const MeshData& mesh) {
  if (id < meshes_.size()) meshes_[id].Upload(mesh);
}

MeshId MeshLibrary::AddNamed(const std::string& name, const MeshData& mesh) {
  // A known name keeps its id and only gets new contents, so stored ids stay usable.
  if (const auto found = FindNamed(name)) {
    Replace(*found, mesh);
    return *found;
  }
  const MeshId id = Add(mesh);
  names_.emplace(name, id);
  return id;
}

std::optional<MeshId> MeshLibrary::FindNamed(std::string_view name) const {
  const auto it = names_.find(name);
  if (it == names_.end()) return std::nullopt;
  return it->second;
}

}  // namespace gfx
