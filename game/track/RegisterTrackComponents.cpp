/*
 * Enters the component classes of this folder into the engine's registry, one call for each class.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/track/BarrierActivator.h"
#include "game/track/BarrierMoveTransition.h"
#include "game/track/BarrierRotateTransition.h"
#include "game/track/BarrierSwingTransition.h"
#include "game/track/Breakage.h"
#include "game/track/Finish.h"
#include "game/track/FinishBrik.h"
#include "game/track/JumpPlate.h"
#include "game/track/Multiplier.h"
#include "game/track/Obstacle.h"

// The components of this folder, by name, for the data files.
void RegisterTrackComponents() {
  using namespace Wrenfold::BarrierTransitions;
  // A new component class needs its own line here before data files can name it. BarrierTransition
  // has none because its Launch is pure virtual: it cannot be instantiated, so just the motions
  // derived from it are listed.
  engine::ComponentRegistry::Register<Obstacle>();
  engine::ComponentRegistry::Register<Breakage>();
  engine::ComponentRegistry::Register<BarrierActivator>();
  engine::ComponentRegistry::Register<BarrierMoveTransition>();
  engine::ComponentRegistry::Register<BarrierRotateTransition>();
  engine::ComponentRegistry::Register<BarrierSwingTransition>();
  engine::ComponentRegistry::Register<JumpPlate>();
  engine::ComponentRegistry::Register<Finish>();
  engine::ComponentRegistry::Register<Multiplier>();
  engine::ComponentRegistry::Register<FinishBrik>();
}
