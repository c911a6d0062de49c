/*
 * Keeps one entry per owner with a copy of the points and profile its mesh was built from. Get
 * compares these with the current ones and rebuilds the mesh under the same id when they differ.
 */
#include "gfx/TrackMeshCache.h"

#include "gfx/TrackSampler.h"

namespace gfx {

MeshId TrackMeshCache::Get(engine::ObjectId owner, const engine::SplinePath& path,
                           const engine::TrackProfile& profile) {
  // The reference holds only until the next Claim, which may grow entries_ and move its elements.
  Entry& entry = Claim(owner);
  if (!entry.built || entry.points != path.Points() || !(entry.profile == profile))
    Build(entry, path, profile);
  return entry.mesh;
}

TrackMeshCache::Entry& TrackMeshCache::Claim(engine::ObjectId owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner) return entry;
  }
  for (Entry& entry : entries_) {
    // An entry whose owner no longer exists is taken over with its mesh id; clearing built forces
    // new geometry into it.
    if (!engine::Object::Find(entry.owner)) {
      entry.owner = owner;
      entry.built = false;
      return entry;
    }
  }
  Entry& entry = entries_.emplace_back();
  entry.owner = owner;
  // The empty mesh only reserves an id, which Build then fills.
  entry.mesh = meshes_.Add(MeshData{});
  return entry;
}

void TrackMeshCache::Build(Entry& entry, const engine::SplinePath& path,
                           const engine::TrackProfile& profile) {
  SampleTrack(path.Curve(), profile, samples_);
  meshes_.Replace(entry.mesh, BuildTrackRibbon(samples_, profile.halfWidth, profile.thickness));
  entry.points = path.Points();
  entry.profile = profile;
  entry.built = true;
}

}  // namespace gfx
