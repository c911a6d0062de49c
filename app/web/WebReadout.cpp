/*
 * Answers the page's questions by looking the game's objects up anew at each call, keeping no
 * pointer to them in between. Where an object is missing, the answer falls back to a plain value
 * such as 0, -1 or false. The three text readouts walk the UI's draw list and build their answer
 * in the shared text_, so the next of these calls overwrites the string a caller still refers to.
 */
#include "app/web/WebReadout.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundManager.h"
#include "game/core/MoneyManager.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/DragHint.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/RunProgress.h"
#include "game/ui/UIManager.h"

namespace {

// A text someone can see: fading screens draw theirs with the alpha of the fade.
bool Shown(const engine::UIDrawItem& item) {
  return item.kind == engine::UIDrawKind::Text && item.color.a > 0.05f;
}

// Whether a tap on `hit` goes to `button`: the hit is the button's object or lies inside it.
bool LeadsTo(const engine::GameObject* hit, const engine::GameObject* button) {
  // A label's hit climbs to its button through the parents; a null hit skips the loop and leads
  // nowhere.
  for (const engine::Transform* at = hit ? &hit->transform() : nullptr; at; at = at->Parent())
    if (&at->gameObject() == button) return true;
  return false;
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
  // 0 is also the middle of the track, so a missing player cannot be told from a centred one.
  return movement ? movement->SideOffset() : 0;
}

float WebReadout::SteerX() {
  const PlayerBase* player = PlayerBase::Default();
  const PlayerMovement* movement = player ? player->Movement() : nullptr;
  return movement ? movement->Steering() : 0;
}

float WebReadout::Progress() {
  return RunProgress::Along();
}

bool WebReadout::HintShown() {
  const engine::Scene* scene = engine::Scene::Current();
  const DragHint* hint = scene ? scene->FindObjectOfType<DragHint>() : nullptr;
  return hint && hint->Showing();
}

float WebReadout::MusicVolume() {
  const SoundManager* sound = SoundManager::Default();
  return sound ? sound->MusicVolume() : 0;
}

float WebReadout::EffectsVolume() {
  const SoundManager* sound = SoundManager::Default();
  return sound ? sound->EffectsVolume() : 0;
}

const std::string& WebReadout::LevelText(engine::UISystem& ui) {
  text_.clear();
  for (const engine::UIDrawItem& item : ui.DrawList()) {
    // The match is case-sensitive, and a text faded to an alpha of 0.05 or less is passed over.
    if (Shown(item) && item.text.starts_with("LEVEL")) {
      text_ = item.text;
      break;
    }
  }
  return text_;
}

const std::string& WebReadout::Buttons(engine::UISystem& ui) {
  struct Placed {
    engine::Vec2 middle;
    const engine::GameObject* object;
  };
  // The hit tests wait until the walk over the draw list has ended, so nothing they do to the UI
  // can disturb the iteration.
  std::vector<Placed> buttons;
  for (const engine::UIDrawItem& item : ui.DrawList()) {
    if (item.kind != engine::UIDrawKind::Image || !item.graphic) continue;
    // The button must sit on the image's own object: an image that is merely a child of a button
    // adds no entry.
    const engine::UIButton* button = item.graphic->gameObject().GetComponent<engine::UIButton>();
    if (button && button->IsActiveAndEnabled() && button->Interactable())
      buttons.push_back({item.rect.Center(), &item.graphic->gameObject()});
  }
  text_.clear();
  for (const Placed& placed : buttons) {
    // Only a button a tap on its middle would reach: none behind a panel's shade.
    if (!LeadsTo(ui.HitTest(placed.middle.x, placed.middle.y), placed.object)) continue;
    // The coordinates lose their fractions, so a middle at 120.8, 64.3 is written as 120 64, while
    // the hit test above used the exact point.
    text_ += std::to_string(static_cast<int>(placed.middle.x)) + ' ' +
             std::to_string(static_cast<int>(placed.middle.y)) + ' ' + placed.object->Name() + '\n';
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
