/*
 * Registers the engine's component types, then the game's components and its settings asset, once
 * per process however often it is called.
 */
#include "app/common/GameTypes.h"

#include "engine/anim/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/spline/SplineComponents.h"
#include "engine/ui/UIComponents.h"
#include "game/RegisterGameComponents.h"
#include "game/core/MainData.h"

void RegisterGameTypes() {
  static bool registered = false;
  if (registered) return;
  // Set before the registrations run, so a call made from within one of them would return at once
  // instead of starting over.
  registered = true;
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterSplineComponents();
  engine::RegisterCameraRigComponents();
  engine::RegisterAudioComponents();
  engine::RegisterUIComponents();
  RegisterGameComponents();
  // The settings asset is the one asset type of the game.
  engine::AssetRegistry::Register<MainData>();
}
