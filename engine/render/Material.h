// How a surface looks: its colour, whether light shades it, and for a sky the two colours of its gradient.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace engine {

class Material final : public Asset {
  ENGINE_ASSET(Material)

 public:
  // The sky of a scene without a sky material, and of a new material.
  static constexpr Color kDefaultTop{0.35f, 0.65f, 1, 1};
  static constexpr Color kDefaultBottom{0.85f, 0.93f, 1, 1};

  void VisitFields(FieldVisitor& v) override;

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Unlit surfaces show their colour as it is, whatever the light.
  bool Unlit() const { return unlit_; }
  void SetUnlit(bool unlit) { unlit_ = unlit; }
  // 0 fully lit .. 1 as bright as unlit; for glowing pickups and effects.
  float Emission() const { return emission_; }
  void SetEmission(float emission) { emission_ = emission; }
  // The sky's gradient, when the material serves as the scene's sky.
  Color TopColor() const { return topColor_; }
  Color BottomColor() const { return bottomColor_; }
  void SetSkyColors(Color top, Color bottom);

 private:
  Color color_{1, 1, 1, 1};
  bool unlit_ = false;
  float emission_ = 0;
  Color topColor_ = kDefaultTop;
  Color bottomColor_ = kDefaultBottom;
};

}  // namespace engine
