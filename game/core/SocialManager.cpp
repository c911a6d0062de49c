/*
 * Brings up the social SDK when the component is created, or only reports activation if the SDK is
 * already running. The SDK then calls back into this object, once for the result and again when
 * its interface hides or shows the game.
 */
#include "game/core/SocialManager.h"

#include "engine/core/Log.h"
#include "engine/services/SocialSdk.h"
#include "engine/time/Time.h"

void SocialManager::OnCreate() {
  engine::SocialSdk& sdk = engine::SocialSdk::Default();
  if (sdk.IsInitialised()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init(engine::Action::Bind(this, &SocialManager::InitCallback),
           engine::SocialSdk::HideCallback::Bind(this, &SocialManager::OnHideGame));
}

void SocialManager::InitCallback() {
  engine::SocialSdk& sdk = engine::SocialSdk::Default();
  if (sdk.IsInitialised())
    sdk.ActivateApp();
  else
    engine::Log::Warning("Failed to Initialize the social SDK");
}

void SocialManager::OnHideGame(bool isGameShown) {
  // A scale of 0 stops scaled time, while deferred items that count unscaled time still advance.
  engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}
