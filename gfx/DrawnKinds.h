#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace gfx {

// Which of the kinds the renderer draws (mesh renderers, particle effects, 3D texts) a component's class is,
// cast once per class: gathering a frame asks it of every component of every shown object, and three casts
// each made most of the gathering's time.
class DrawnKinds {
 public:
  enum Kind : std::uint8_t { kNone = 0, kRenderer = 1, kParticles = 2, kText = 4 };

  DrawnKinds() { classes_.reserve(64); }
  // A set of Kind bits.
  std::uint8_t Of(const engine::Component& component);

 private:
  struct Class {
    const std::type_info* type;
    std::uint8_t kinds;
  };
  std::vector<Class> classes_;
};

}  // namespace gfx
