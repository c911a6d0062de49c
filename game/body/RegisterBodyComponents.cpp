#include "engine/scene/ComponentRegistry.h"
#include "game/body/AdditionalDetails.h"
#include "game/body/Part.h"
#include "game/body/PieceController.h"
#include "game/body/PieceOfBodyPart.h"
#include "game/body/PlayerCollectionSystem.h"

// The components of this folder, by name, for the data files.
void RegisterBodyComponents() {
  engine::ComponentRegistry::Register<PlayerCollectionSystem>();
  engine::ComponentRegistry::Register<PieceOfBodyPart>();
  engine::ComponentRegistry::Register<PieceController>();
  engine::ComponentRegistry::Register<Part>();
  engine::ComponentRegistry::Register<AdditionalDetails>();
}
