/*
 * Enters the core components in the engine's registry, one call per class. MoneyManager has no
 * entry, being a plain class of static functions, and neither has Singleton, a template that
 * serves as a base.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelSettings.h"
#include "game/core/ProcessorDeferredOperation.h"
#include "game/core/SocialManager.h"

// The components of this folder, by name, for the data files.
void RegisterCoreComponents() {
  engine::ComponentRegistry::Register<LevelManager>();
  engine::ComponentRegistry::Register<LevelSettings>();
  engine::ComponentRegistry::Register<ProcessorDeferredOperation>();
  engine::ComponentRegistry::Register<AnalyticsManager>();
  engine::ComponentRegistry::Register<SocialManager>();
}
