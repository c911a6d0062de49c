/*
 * Tracks whether the SDK has started and passes changes of visibility to the callback kept from
 * the first Init that works.
 */
#include "engine/services/SocialSdk.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

SocialSdk::SocialSdk(Scene&) {}

SocialSdk& SocialSdk::Default() {
  return Scene::Current()->System<SocialSdk>();
}

void SocialSdk::Init(Action completed, HideCallback hide) {
  ++initCalls_;
  // A repeated Init keeps the first callback but is still counted and still calls completed.
  if (!initialised_ && !initFails_) {
    initialised_ = true;
    hide_ = hide;
  }
  try {
    if (completed) completed();
  } catch (const DeadTargetError&) {
    // Whoever asked is gone; nobody is left to tell.
  }
}

void SocialSdk::ActivateApp() {
  if (!initialised_) {
    Log::Warning("social: app activation before initialisation, ignored");
    return;
  }
  ++activations_;
}

void SocialSdk::SetGameShown(bool shown) {
  if (shown == gameShown_) return;
  gameShown_ = shown;
  if (!hide_) return;
  try {
    hide_(shown);
  } catch (const DeadTargetError&) {
    // The target is gone, so later changes are no longer sent to it.
    hide_ = {};
  }
}

}  // namespace engine
