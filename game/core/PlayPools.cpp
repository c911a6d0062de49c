/*
 * Walks the object tree of a built level, counts the components that take part in play, and sizes
 * the tween and routine pools from that count.
 */
#include "game/core/PlayPools.h"

#include <cstddef>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace {

// Counts the object and all its descendants; a component with several of the three hooks still
// counts once.
std::size_t Behaviours(const engine::GameObject& object) {
  std::size_t count = 0;
  for (const engine::Component* component : object.Components()) {
    const engine::ComponentType& type = component->Type();
    if (type.hasBegin || type.hasFrame || type.hasPhysicsStep) ++count;
  }
  for (const engine::Transform* child : object.transform().Children())
    count += Behaviours(child->gameObject());
  return count;
}

}  // namespace

void ReservePlayPools(const engine::GameObject& level) {
  engine::Scene* scene = level.GetScene();
  if (!scene) return;
  const std::size_t behaviours = Behaviours(level);
  engine::TweenSystem& tweens = scene->System<engine::TweenSystem>();
  // The running ones are part of the total asked for: 3 running and 40 behaviours ask for 43.
  tweens.Reserve(static_cast<std::size_t>(tweens.RunningCount()) + behaviours);
  engine::RoutineScheduler& routines = scene->Routines();
  routines.Reserve(static_cast<std::size_t>(routines.RunningCount()) + behaviours);
}
