#include "engine/anim/AnimationComponents.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
  ComponentRegistry::Register<AnimationPlayer>();
}

}  // namespace engine
