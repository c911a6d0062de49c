// A brick of the finish column. It grows in when it appears, and takes the colour of the first multiplier
// board it reaches (on the mesh of its first child); later boards leave it as it is.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

class FinishBrik : public engine::Component {
  ENGINE_COMPONENT(FinishBrik)

 public:
  static constexpr float kMinGrowTime = 0.15f;
  static constexpr float kMaxGrowTime = 0.25f;

  bool Active() const { return _active; }
  void SetMaterial(engine::Material* material);

  void OnBegin() override;

 private:
  bool _active = false;
};
