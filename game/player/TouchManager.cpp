/*
 * Adds up drag movement while the level is playing and passes the clamped total to the player's
 * movement.
 */
#include "game/player/TouchManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"
#include "game/core/MainData.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"

void TouchManager::OnDrag(const engine::PointerEvent& eventData) {
  LevelManager* level = LevelManager::Default();
  if (!level || !level->Playing()) return;
  auto width = static_cast<float>(gameObject().GetScene()->System<engine::UISystem>().ScreenWidth());
  // On a 1000 pixel screen with a ratio of 2, a 100 pixel drag adds 0.2. Clamping the stored total
  // means overshoot is not kept, so dragging back responds at once.
  deltaX = std::clamp(deltaX + eventData.delta.x * MainData::Default()->SlideRatio() / width, -1.0f, 1.0f);
  if (PlayerBase* player = PlayerBase::Default()) player->Movement()->MoveX(deltaX);
}
