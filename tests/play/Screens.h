// The small level's four bare panels dressed as the game's screens: each gets its rectangle, an animator,
// its texts and its button, and its screen component. The start and play screens leave the track in view
// (drags reach the steering area below them); the lose and win screens cover it, their button in the middle.
#pragma once

#include <string>
#include <type_traits>

#include "engine/ui/PanelAnimator.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelPlay.h"
#include "game/ui/PanelStart.h"
#include "game/ui/PanelWin.h"
#include "support/PlayerFixture.h"

namespace play_fixture {

inline constexpr engine::Vec2 kStartButton{100, 800};
inline constexpr engine::Vec2 kScreenButton{220, 400};

class Screens {
 public:
  explicit Screens(testing_support::PlayerFixture& f) : f_(f) {
    UIManager& ui = *UIManager::Default();
    Dress<PanelStart>(*ui.PanelStart, false, kStartButton, "_startButton");
    Dress<PanelPlay>(*ui.PanelPlay, false, kStartButton, "");
    Dress<PanelLose>(*ui.PanelLose, true, kScreenButton, "_restartButton");
    Dress<PanelWin>(*ui.PanelWin, true, kScreenButton, "_nextButton");
  }

  std::string Text(const Panel& panel, const char* field) const {
    return panel.transform().Find(panel.gameObject().Name() + field)->GetComponent<engine::UIText>()->Text();
  }
  std::string LevelText(const Panel& panel) const { return Text(panel, "_levelText"); }

 private:
  template <class Screen>
  void Dress(Panel& panel, bool cover, engine::Vec2 buttonAt, const std::string& buttonField) {
    engine::GameObject& object = panel.gameObject();
    const bool active = object.ActiveSelf();
    object.SetActive(false);
    object.AddComponent<engine::UIRect>()->Stretch();
    if (cover) object.AddComponent<engine::UIImage>();
    panel.animator = object.AddComponent<engine::PanelAnimator>();
    nlohmann::json fields = nlohmann::json::object();
    if (!buttonField.empty()) {
      fields["_levelText"] = AddText(object, "_levelText");
      if (std::is_same_v<Screen, PanelWin>) fields["_rewardText"] = AddText(object, "_rewardText");
      engine::GameObject* button = f_.scene.CreateObject(object.Name() + buttonField, &object.transform());
      button->AddComponent<engine::UIRect>()->Pin({0, 0}, {100, 100}, buttonAt);
      button->AddComponent<engine::UIImage>();
      f_.names.Add(button->Name(), button->AddComponent<engine::UIButton>());
      fields[buttonField] = "@" + button->Name();
    }
    if constexpr (std::is_same_v<Screen, PanelPlay>) {
      f_.names.Add(object.Name(), &panel);
      fields["_panel"] = "@" + object.Name();
    }
    testing_support::SetFields(*object.AddComponent<Screen>(), fields, &f_.names);
    object.SetActive(active);
  }

  // A text child of the panel; returns its reference for the screen's fields.
  std::string AddText(engine::GameObject& panel, const char* field) {
    engine::GameObject* child = f_.scene.CreateObject(panel.Name() + field, &panel.transform());
    child->AddComponent<engine::UIRect>();
    f_.names.Add(child->Name(), child->AddComponent<engine::UIText>());
    return "@" + child->Name();
  }

  testing_support::PlayerFixture& f_;
};

}  // namespace play_fixture
