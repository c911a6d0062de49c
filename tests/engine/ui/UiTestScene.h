// A scene with one root canvas at the reference size (540 x 960, one canvas unit per pixel), and short
// ways to put rectangles, buttons and texts on it and to tap it.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "support/TestApp.h"

namespace ui_test {

using engine::GameObject;
using engine::Vec2;

struct UiTestScene {
  explicit UiTestScene(const std::string& name, int width = 540, int height = 960)
      : app(name), scene(app.scene()), ui(scene.System<engine::UISystem>()) {
    ui.SetScreenSize(width, height);
    root = scene.CreateObject("canvas");
    canvas = root->AddComponent<engine::Canvas>();
  }

  // A rectangle with its top-left corner at `position` (canvas units from the parent's top-left corner).
  GameObject* Rect(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject* object = scene.CreateObject(name, &(parent ? parent : root)->transform());
    object->AddComponent<engine::UIRect>()->Pin({0, 0}, size, position);
    return object;
  }
  GameObject* Image(const std::string& name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject* object = Rect(name, position, size, parent);
    object->AddComponent<engine::UIImage>();
    return object;
  }
  // A button that counts its clicks into `clicks`.
  engine::UIButton* Button(const std::string& name, Vec2 position, Vec2 size, int& clicks,
                           GameObject* parent = nullptr) {
    auto* button = Image(name, position, size, parent)->AddComponent<engine::UIButton>();
    button->OnClick() += engine::Action::Lambda([&clicks] { ++clicks; });
    return button;
  }
  GameObject* Text(const std::string& name, Vec2 position, Vec2 size, bool raycastTarget,
                   GameObject* parent = nullptr) {
    GameObject* object = Rect(name, position, size, parent);
    auto* text = object->AddComponent<engine::UIText>();
    text->SetText(name);
    text->SetRaycastTarget(raycastTarget);
    return object;
  }

  void Tap(Vec2 at, int pointer = 1) {
    ui.PointerDown(pointer, at.x, at.y);
    scene.Frame(1.0f / 60);
    ui.PointerUp(pointer, at.x, at.y);
    scene.Frame(1.0f / 60);
  }

  testing_support::TestApp app;
  engine::Scene& scene;
  engine::UISystem& ui;
  GameObject* root;
  engine::Canvas* canvas;
};

}  // namespace ui_test
