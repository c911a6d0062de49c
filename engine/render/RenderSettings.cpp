/*
 * Reads and sets the sky through the current scene. Without a scene, setting does nothing and
 * reading gives null, as it also does when no settings are found.
 */
#include "engine/render/RenderSettings.h"

#include "engine/scene/Scene.h"

namespace engine {

void RenderSettings::SetSkyMaterial(Material* material) {
  if (Scene* scene = Scene::Current()) scene->System<RenderSettings>().SetSky(material);
}

Material* RenderSettings::SkyMaterial() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  const RenderSettings* settings = scene->FindSystem<RenderSettings>();
  return settings ? settings->Sky() : nullptr;
}

void RenderSettings::SetFog(float start, float end) {
  fogStart_ = start;
  fogEnd_ = end;
}

}  // namespace engine
