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
  const auto end = fingers_.begin() + fingerCount_;
  const auto found = std::find(fingers_.begin(), end, eventData.pointerId);
  if (found == end) return;
  std::copy(found + 1, end, found);
  --fingerCount_;
}

// Two fingers dragging together would steer twice as far: the first one down steers alone.
void TouchManager::OnDrag(const engine::PointerEvent& eventData) {
  if (fingerCount_ > 0 && fingers_[0] != eventData.pointerId) return;
  LevelManager* level = LevelManager::Default();
  if (!level || !level->Playing()) return;
  auto width = static_cast<float>(gameObject().GetScene()->System<engine::UISystem>().ScreenWidth());
  deltaX = std::clamp(deltaX + eventData.delta.x * MainData::Default()->SlideRatio() / width, -1.0f, 1.0f);
  if (PlayerBase* player = PlayerBase::Default()) player->Movement()->MoveX(deltaX);
}
