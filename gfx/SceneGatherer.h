#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrackShape.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/TextMesh3D.h"
#include "gfx/CameraMatrices.h"
#include "gfx/DrawnKinds.h"
#include "gfx/FrameData.h"
#include "gfx/MeshLibrary.h"
#include "gfx/TrackMeshCache.h"
#include "gfx/UiBuilder.h"

namespace gfx {

// Reads what the scene shows into a FrameData, without changing the scene: the sky and light of its
// render settings, every shown renderer, every particle, a blob shadow under each object tagged "Player"
// (on the track below it; none while it is off the track or over a gap), the 3D texts, and the UI's draw
// list in its order (laid out for the screen size the app gave the UI).
class SceneGatherer {
 public:
  SceneGatherer(MeshLibrary& meshes, UiBuilder& ui) : meshes_(meshes), ui_(ui), trackMeshes_(meshes) {}

  // Seen from the scene's main camera; without one, from the origin looking along +Z.
  void Gather(engine::Scene& scene, FrameData& frame);

 private:
  struct Track {
    const engine::SplinePath* path;
    const engine::TrackProfile* profile;
  };

  void GatherSettings(engine::Scene& scene, FrameData& frame) const;
  static CameraPose MainCamera(const engine::Scene& scene);
  void Visit(const engine::GameObject& object, FrameData& frame);
  void AddRenderer(const engine::Renderer& renderer, FrameData& frame);
  void AddParticles(const engine::ParticleEffect& effect, FrameData& frame) const;
  void AddShadow(const engine::Transform& player, FrameData& frame) const;
  void AddWorldText(const engine::TextMesh3D& text, FrameData& frame);
  void AddScreenUi(engine::Scene& scene, FrameData& frame);
  MeshId MeshOf(const engine::Renderer& renderer);

  MeshLibrary& meshes_;
  UiBuilder& ui_;
  TrackMeshCache trackMeshes_;
  DrawnKinds kinds_;
  std::vector<const engine::Transform*> stack_;
  std::vector<const engine::Transform*> players_;
  std::vector<Track> tracks_;
  const engine::TrackProfile defaultProfile_;
};

}  // namespace gfx
