// The social SDK the game starts and reports its activation to. Ours is local: initialisation ends at once
// (tests can make it fail), and the SDK tells the game through the hide callback when the game is covered or
// uncovered. The apps report their window or page being hidden or shown through SetGameShown, which the SDK
// passes on once per change. One SDK per scene, reached through Default().
#pragma once

#include "engine/core/Delegate.h"
#include "engine/time/FrameSystem.h"

namespace engine {

class Scene;

class SocialSdk final : public FrameSystem {
 public:
  bool TakesPart(FramePhase) const override { return false; }
  using HideCallback = Delegate<void(bool isGameShown)>;

  explicit SocialSdk(Scene& scene);

  // The SDK of the current scene.
  static SocialSdk& Default();

  bool IsInitialised() const { return initialised_; }
  // Starts the SDK; `completed` is called when initialisation has ended, whether it worked or not (ask
  // IsInitialised). `hide` is kept for later only when it worked.
  void Init(Action completed, HideCallback hide);
  void ActivateApp();
  int Activations() const { return activations_; }

  void SetGameShown(bool shown);
  bool GameShown() const { return gameShown_; }

  // For tests and for a build without the SDK: initialisations from now on fail.
  void SetInitFails(bool fails) { initFails_ = fails; }
  int InitCalls() const { return initCalls_; }

 private:
  bool initialised_ = false;
  bool initFails_ = false;
  bool gameShown_ = true;
  int initCalls_ = 0;
  int activations_ = 0;
  HideCallback hide_;
};

}  // namespace engine
