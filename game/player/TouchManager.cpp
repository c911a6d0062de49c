#include "game/player/TouchManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "game/core/LevelManager.h"
#include "game/core/MainData.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"

void TouchManager::OnPointerDown(const engine::PointerEvent& eventData) {
  if (fingerCount_ < static_cast<int>(fingers_.size())) fingers_[fingerCount_++] = eventData.pointerId;
}

void TouchManager::OnPointerUp(const engine::PointerEvent& eventData) {
  for (int i = 0; i < fingerCount_; ++i)
    if (fingers_[i] == eventData.pointerId) return Forget(i);
}

void TouchManager::Forget(int index) {
  std::copy(fingers_.begin() + index + 1, fingers_.begin() + fingerCount_, fingers_.begin() + index);
  --fingerCount_;
}

// Two fingers dragging together would steer twice as far: the first one down steers alone. A finger whose
// release never reached the area (it was switched off meanwhile) is no longer down and gives way.
void TouchManager::OnDrag(const engine::PointerEvent& eventData) {
  const engine::UISystem& ui = gameObject().GetScene()->System<engine::UISystem>();
  while (fingerCount_ > 0 && !ui.IsPointerDown(fingers_[0])) Forget(0);
  if (fingerCount_ > 0 && fingers_[0] != eventData.pointerId) return;
  LevelManager* level = LevelManager::Default();
  if (!level || !level->Playing()) return;
  auto width = static_cast<float>(ui.ScreenWidth());
  deltaX = std::clamp(deltaX + eventData.delta.x * MainData::Default()->SlideRatio() / width, -1.0f, 1.0f);
  if (PlayerBase* player = PlayerBase::Default()) player->Movement()->MoveX(deltaX);
}
