/*
 * Initialises the shared analytics service as soon as the component is created.
 */
#include "game/core/AnalyticsManager.h"

#include "engine/services/AnalyticsService.h"

void AnalyticsManager::OnCreate() {
  engine::AnalyticsService::Default().Initialise();
}
