// Starts the social SDK, reports the app's activation to it, and pauses the game while the SDK's own
// interface covers it.
#pragma once

#include "engine/scene/Component.h"

class SocialManager : public engine::Component {
  ENGINE_COMPONENT(SocialManager)

 public:
  void OnCreate() override;
  void InitCallback();
  void OnHideGame(bool isGameShown);
};
