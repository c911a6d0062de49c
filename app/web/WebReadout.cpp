#include "app/web/WebReadout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISystem.h"
#include "game/core/MoneyManager.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/UIManager.h"

namespace {

// A text someone can see: fading screens draw theirs with the alpha of the fade.
bool Shown(const engine::UIDrawItem& item) {
  return item.kind == engine::UIDrawKind::Text && item.color.a > 0.05f;
}

}  // namespace

int WebReadout::State() {
  const UIManager* ui = UIManager::Default();
  return ui ? static_cast<int>(ui->CurState()) : -1;
}

int WebReadout::Paused() {
  const UIManager* ui = UIManager::Default();
  const engine::Scene* scene = ui ? ui->gameObject().GetScene() : nullptr;
  const PauseMenu* pause = scene ? scene->FindObjectOfType<PauseMenu>() : nullptr;
  return pause && pause->Paused() ? 1 : 0;
}

int WebReadout::Money() {
  return MoneyManager::GetMoney();
}

float WebReadout::PlayerX() {
  const PlayerBase* player = PlayerBase::Default();
  const PlayerMovement* movement = player ? player->Movement() : nullptr;
  if (!movement || !movement->SplineFollower()) return 0;
  return glm::dot(player->transform().Position() - movement->SplinePosition(),
                  movement->SplineRightDirection());
}

const std::string& WebReadout::LevelText(engine::UISystem& ui) {
  text_.clear();
  for (const engine::UIDrawItem& item : ui.DrawList()) {
    if (Shown(item) && item.text.starts_with("LEVEL")) {
      text_ = item.text;
      break;
    }
  }
  return text_;
}

const std::string& WebReadout::Texts(engine::UISystem& ui) {
  text_.clear();
  for (const engine::UIDrawItem& item : ui.DrawList()) {
    if (!Shown(item) || item.text.empty()) continue;
    const engine::Vec2 middle = item.rect.Center();
    text_ +=
        std::to_string(static_cast<int>(middle.x)) + ' ' + std::to_string(static_cast<int>(middle.y)) + ' ';
    text_.append(item.text);
    text_ += '\n';
  }
  return text_;
}
