// The look of the whole scene: its sky material and its light. One per scene, reached through the scene
// that is current (the static calls) or through Scene::System<RenderSettings>().
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/time/FrameSystem.h"

namespace engine {

class Scene;

class RenderSettings final : public FrameSystem {
 public:
  bool TakesPart(FramePhase) const override { return false; }
  explicit RenderSettings(Scene&) {}

  // The sky of the current scene; none draws the default sky.
  static void SetSkyMaterial(Material* material);
  static Material* SkyMaterial();

  Material* Sky() const { return sky_.Get(); }
  void SetSky(Material* material) { sky_ = material; }
  // Direction towards the light.
  Vec3 LightDirection() const { return lightDirection_; }
  void SetLightDirection(Vec3 direction) { lightDirection_ = direction; }
  Color LightColor() const { return lightColor_; }
  void SetLightColor(Color color) { lightColor_ = color; }
  // How much of the sky's colour lights surfaces from all sides.
  float Ambient() const { return ambient_; }
  void SetAmbient(float ambient) { ambient_ = ambient; }
  // Distances over which far objects fade into the sky's bottom colour.
  float FogStart() const { return fogStart_; }
  float FogEnd() const { return fogEnd_; }
  void SetFog(float start, float end);

 private:
  Ref<Material> sky_;
  Vec3 lightDirection_{0.3f, 0.85f, -0.45f};
  Color lightColor_{0.75f, 0.72f, 0.68f, 1};
  float ambient_ = 0.6f;
  float fogStart_ = 60;
  float fogEnd_ = 140;
};

}  // namespace engine
