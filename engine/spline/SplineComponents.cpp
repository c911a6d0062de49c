/*
 * Registers the path and follower component types with the component registry, one template call
 * for each type.
 */
#include "engine/spline/SplineComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"

namespace engine {

void RegisterSplineComponents() {
  ComponentRegistry::Register<SplinePath>();
  ComponentRegistry::Register<SplineFollower>();
}

}  // namespace engine
