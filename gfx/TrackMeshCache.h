#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/TrackShape.h"
#include "engine/spline/SplinePath.h"
#include "gfx/MeshLibrary.h"
#include "gfx/TrackRibbon.h"

namespace gfx {

// The track ribbons of the scene's track renderers, built once per renderer and rebuilt only when its
// spline or shape changes. The mesh of a renderer that is gone is reused by the next new track, so
// rebuilding levels does not pile up meshes.
class TrackMeshCache {
 public:
  explicit TrackMeshCache(MeshLibrary& meshes) : meshes_(meshes) {}

  // The mesh for the track renderer `owner` drawn along `path` with `profile`.
  MeshId Get(engine::ObjectId owner, const engine::SplinePath& path, const engine::TrackProfile& profile);

 private:
  struct Entry {
    engine::ObjectId owner;
    MeshId mesh = 0;
    std::vector<engine::Vec3> points;
    engine::TrackProfile profile;
    bool built = false;
  };
  Entry& Claim(engine::ObjectId owner);
  void Build(Entry& entry, const engine::SplinePath& path, const engine::TrackProfile& profile);

  MeshLibrary& meshes_;
  std::vector<Entry> entries_;
  std::vector<RibbonSample> samples_;
};

}  // namespace gfx
