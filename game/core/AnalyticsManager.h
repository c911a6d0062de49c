// Starts the analytics service the screens report their progression events to.
#pragma once

#include "engine/scene/Component.h"

class AnalyticsManager : public engine::Component {
  ENGINE_COMPONENT(AnalyticsManager)

 public:
  void OnCreate() override;
};
