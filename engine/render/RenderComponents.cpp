/*
 * Registers the two concrete renderers, the track shape and the particle effect as components, and
 * Material with the separate asset registry. The renderers' common base is not registered itself.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrackShape.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
  ComponentRegistry::Register<MeshRenderer>();
  ComponentRegistry::Register<SkinnedMeshRenderer>();
  ComponentRegistry::Register<TrackShape>();
  ComponentRegistry::Register<ParticleEffect>();
  AssetRegistry::Register<Material>();
}

}  // namespace engine
