#include "engine/scene/ComponentRegistry.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerCollisions.h"
#include "game/player/PlayerMovement.h"
#include "game/player/TouchManager.h"

// The components of this folder, by name, for the data files.
void RegisterPlayerComponents() {
  engine::ComponentRegistry::Register<PlayerBase>();
  engine::ComponentRegistry::Register<PlayerMovement>();
  engine::ComponentRegistry::Register<TouchManager>();
  engine::ComponentRegistry::Register<PlayerAnimation>();
  engine::ComponentRegistry::Register<PlayerCollisions>();
}
