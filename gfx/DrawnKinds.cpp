/*
 * Looks a component's dynamic class up in a list of classes already met, and casts it only when
 * the class is new.
 */
#include "gfx/DrawnKinds.h"

#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextMesh3D.h"

namespace gfx {

std::uint8_t DrawnKinds::Of(const engine::Component& component) {
  const std::type_info& type = typeid(component);
  for (const Class& known : classes_) {
    if (*known.type == type) return known.kinds;
  }
  std::uint8_t kinds = kNone;
  if (dynamic_cast<const engine::Renderer*>(&component)) kinds |= kRenderer;
  if (dynamic_cast<const engine::ParticleEffect*>(&component)) kinds |= kParticles;
  if (dynamic_cast<const engine::TextMesh3D*>(&component)) kinds |= kText;
  // A class that is none of the three is stored too, with kNone, so it is not cast again.
  classes_.push_back({&type, kinds});
  return kinds;
}

}  // namespace gfx
