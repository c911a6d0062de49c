/*
 * Enters AnimationPlayer in the component registry and AnimationClip in the asset registry, so
 * each kind is looked up separately.
 */
#include "engine/anim/AnimationComponents.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
  ComponentRegistry::Register<AnimationPlayer>();
  AssetRegistry::Register<AnimationClip>();
}

}  // namespace engine
