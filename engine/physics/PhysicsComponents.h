#pragma once

namespace engine {

// Registers the collider and rigid body components with the component registry, for data files.
void RegisterPhysicsComponents();

}  // namespace engine
