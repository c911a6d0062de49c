// A UI built in code: one root canvas (540 x 960, one unit per pixel), the deferred-operation processor, and
// full-screen panels with their animators, as the main scene holds them. Taps go through the UI system.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "game/core/ProcessorDeferredOperation.h"
#include "game/ui/Panel.h"
#include "support/TestApp.h"

namespace ui_fixture {

using engine::GameObject;
using engine::Vec2;

inline constexpr float kFrame = 1.0f / 60;

struct UiScene {
  explicit UiScene(const std::string& name)
      : app(name), scene(app.scene()), ui(scene.System<engine::UISystem>()) {
    ui.SetScreenSize(540, 960);
    processor = scene.CreateObject("processor")->AddComponent<ProcessorDeferredOperation>();
    canvas = scene.CreateObject("canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // A full-screen panel that takes every tap that reaches it.
  Panel* AddPanel(const std::string& name, bool active = true) {
    GameObject* object = scene.CreateObject(name, &canvas->transform());
    object->SetActive(active);
    object->AddComponent<engine::UIRect>()->Stretch();
    object->AddComponent<engine::UIImage>();
    auto* animator = object->AddComponent<engine::PanelAnimator>();
    auto* panel = object->AddComponent<Panel>();
    panel->animator = animator;
    return panel;
  }
  // A button with its top-left corner at `position`, 100 x 100.
  engine::UIButton* AddButton(const std::string& name, GameObject* parent, Vec2 position) {
    GameObject* object = scene.CreateObject(name, &parent->transform());
    object->AddComponent<engine::UIRect>()->Pin({0, 0}, {100, 100}, position);
    object->AddComponent<engine::UIImage>();
    return object->AddComponent<engine::UIButton>();
  }
  engine::UIText* AddText(const std::string& name, GameObject* parent) {
    GameObject* object = scene.CreateObject(name, &parent->transform());
    object->AddComponent<engine::UIRect>();
    return object->AddComponent<engine::UIText>();
  }

  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) scene.Frame(dt);
  }
  // A finger down and up one frame apart, at the centre of a 100 x 100 button placed at `position`.
  void Tap(Vec2 position) {
    ui.PointerDown(1, position.x + 50, position.y + 50);
    scene.Frame(kFrame);
    ui.PointerUp(1, position.x + 50, position.y + 50);
    scene.Frame(kFrame);
  }

  testing_support::TestApp app;
  engine::Scene& scene;
  engine::UISystem& ui;
  ProcessorDeferredOperation* processor;
  GameObject* canvas;
};

// Counts a panel's show and hide events.
struct PanelEvents {
  explicit PanelEvents(Panel* panel) {
    panel->OnPanelShow() += engine::Action::Lambda([this] { ++shows; });
    panel->OnPanelHide() += engine::Action::Lambda([this] { ++hides; });
  }
  int shows = 0;
  int hides = 0;
};

}  // namespace ui_fixture
